#pragma once

#include "engine/render/PictureCache.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

struct SDL_Surface;

// Keeps pictures in a PictureCache from a thread of its own, so that writing one for the next
// start never holds up the main thread that made it (a headless scene's first frame, a picture
// a window could not make in the background). What waits to be written is bounded: a picture
// that would pass the bound is not kept, and made again on the next start, rather than waited
// for. Going, the writer writes what waits, then joins its thread. The browser build, which
// has no threads, writes at once.
class PictureWriter final {
public:
    static constexpr std::size_t kDefaultQueueBytes = 24U * 1024U * 1024U;

    explicit PictureWriter(PictureCache cache, std::size_t queueBoundBytes = kDefaultQueueBytes);
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;
    ~PictureWriter();

    // Takes the picture (ARGB8888) made for the asked size, and the surface that owns its
    // pixels when another does, and frees both once written. False, freeing them at once,
    // when the queue has no room for it.
    bool Keep(PictureCache::Source source, int askedWidth, int askedHeight, SDL_Surface* picture,
              SDL_Surface* pixelOwner, bool opaque);
    // Returns once everything handed over so far is written (or failed).
    void Flush();
    // While held, nothing is written and what is handed over waits, as on a stalled disk.
    void Hold(bool held);
    const PictureCache& Cache() const { return cache; }

private:
    struct Item {
        PictureCache::Source source;
        int askedWidth = 0;
        int askedHeight = 0;
        SDL_Surface* picture = nullptr;
        SDL_Surface* pixelOwner = nullptr;
        bool opaque = false;
        std::size_t bytes = 0;
    };
    void Write(Item& item) const;
    void Run();

    const PictureCache cache;
    const std::size_t queueBoundBytes;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Item> queue;
    // Of the pictures handed over and not yet written, the one being written included.
    std::size_t waitingBytes = 0;
    bool writing = false;
    bool held = false;
    bool stopping = false;
    std::thread thread;
};
