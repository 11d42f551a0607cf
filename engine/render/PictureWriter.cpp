/*
 * Hands pictures from the calling thread to a writing thread through a queue bounded in bytes.
 * Keep adds an item and wakes Run, which takes items in order and stores them in the cache. The
 * mutex guards the queue, the byte count and the flags, and one condition variable serves both the
 * writer and those waiting in Flush.
 */
#include "engine/render/PictureWriter.h"

#include <SDL2/SDL.h>

#include <utility>

PictureWriter::PictureWriter(PictureCache keptIn, std::size_t queueBound)
    : cache(std::move(keptIn)), queueBoundBytes(queueBound) {
#if !defined(__EMSCRIPTEN__)
    thread = std::thread([this] { Run(); });
#endif
}

PictureWriter::~PictureWriter() {
#if !defined(__EMSCRIPTEN__)
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        // A writer still held would never drain the queue, and the join would wait forever.
        held = false;
    }
    changed.notify_all();
    thread.join();
#endif
}

bool PictureWriter::Keep(PictureCache::Source source, int askedWidth, int askedHeight, SDL_Surface* picture,
                         SDL_Surface* pixelOwner, bool opaque) {
    Item item{std::move(source), askedWidth, askedHeight, picture, pixelOwner, opaque, 0};
    if (picture == nullptr) {
        SDL_FreeSurface(pixelOwner);
        return false;
    }
    item.bytes = 4U * static_cast<std::size_t>(picture->w) * static_cast<std::size_t>(picture->h);
#if defined(__EMSCRIPTEN__)
    Write(item);
    return true;
#else
    {
        const std::lock_guard lock(mutex);
        if (waitingBytes + item.bytes <= queueBoundBytes) {
            waitingBytes += item.bytes;
            queue.push_back(std::move(item));
            // Moving an Item leaves its raw pointers in place; clearing them marks the surfaces as
            // the queue's, or the check below would free them too.
            item = {};
        }
    }
    if (item.picture != nullptr) {
        SDL_FreeSurface(item.picture);
        SDL_FreeSurface(item.pixelOwner);
        return false;
    }
    changed.notify_all();
    return true;
#endif
}

void PictureWriter::Flush() {
#if !defined(__EMSCRIPTEN__)
    std::unique_lock lock(mutex);
    // The item being written has already left the queue, so an empty queue alone is not enough.
    changed.wait(lock, [this] { return queue.empty() && !writing; });
#endif
}

void PictureWriter::Hold(bool hold) {
    {
        const std::lock_guard lock(mutex);
        held = hold;
    }
    changed.notify_all();
}

void PictureWriter::Write(Item& item) const {
    cache.Store(item.source, item.askedWidth, item.askedHeight, *item.picture, item.opaque);
    SDL_FreeSurface(item.picture);
    SDL_FreeSurface(item.pixelOwner);
    item.picture = nullptr;
    item.pixelOwner = nullptr;
}

void PictureWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || (!held && !queue.empty()); });
        // Reached only when stopping, and only once the queue is drained.
        if (queue.empty()) return;
        Item item = std::move(queue.front());
        queue.pop_front();
        writing = true;
        // Unlocked during the slow write, so that Keep can still add pictures.
        lock.unlock();
        Write(item);
        lock.lock();
        writing = false;
        waitingBytes -= item.bytes;
        changed.notify_all();
    }
}
