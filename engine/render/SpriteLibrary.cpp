#include "engine/render/SpriteLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureWriter.h"
#include "engine/render/SvgSize.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <unordered_map>

namespace {
constexpr int kMinimumSize = 8;
constexpr int kMaximumSize = 4096;
// Sizes not drawn for two seconds go, looked for twice a second: a tween leaves many behind.
constexpr long kFramesKept = 120;
constexpr long kFramesBetweenSweeps = 30;
constexpr long kFramesToSettle = 8;
constexpr float kUpscaleAllowed = 1.09F;
constexpr float kDownscaleAllowed = 2.0F;
// Rasterising in the background, a size on the move (a pop-in, a zoom) is drawn from a size
// made already over this wider range instead of getting one of its own each few frames: a
// tween would leave a texture behind for every step, each kept for two seconds.
constexpr float kUpscaleWhileMoving = 1.25F;
constexpr float kDownscaleWhileMoving = 4.0F;
// Background rasterising leaves a core to the frame; each job holds a picture twice over
// while it works, so few run at once.
// What a scene may hold of pictures made ahead of being shown; those beyond are made when
// first drawn.
constexpr double kPreparedBytes = 16.0 * 1024.0 * 1024.0;
const int kParallelJobs = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 2);
#if defined(__EMSCRIPTEN__)
// A page has no threads unless its server sends isolation headers, which a plain static host
// does not: background pictures are made on the main thread, a few at the end of each frame
// while this slice of it lasts (one picture at least, so that they keep coming).
constexpr auto kBackgroundLaunch = std::launch::deferred;
constexpr auto kMainThreadSlice = std::chrono::milliseconds(4);
#else
constexpr auto kBackgroundLaunch = std::launch::async;
#endif

struct CachedTexture {
    SpriteTexture sprite;
    long lastUsed = 0;
    // Made for the scene ahead of being drawn: kept while the scene lasts.
    bool forScene = false;
};

struct Settling {
    long frames = 0;
    long lastWanted = -2;
};

// A picture rasterised off the main thread, in the frame's pixel format. Its pixels may be
// another surface's, converted where they lay, which goes with it.
struct Rasterised {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    SDL_Surface* pixelOwner = nullptr;
    // Made afresh for the disk cache, which keeps it once its texture is made.
    bool toKeep = false;
    PictureCache::Source source;
    int askedWidth = 0;
    int askedHeight = 0;
};

void Free(Rasterised& rasterised) {
    SDL_FreeSurface(rasterised.surface);
    SDL_FreeSurface(rasterised.pixelOwner);
    rasterised = {};
}

// A size being rasterised in the background; one per picture at a time.
struct Job {
    int size = 0;
    bool forScene = false;
    std::future<Rasterised> result;
};

struct WaitingJob {
    std::string path;
    Vector2 natural;
    int size = 0;
};

struct SpriteCache {
    SpriteCache() = default;
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache() {
        for (auto& [path, job] : jobs) {
            Rasterised left = job.result.get();
            Free(left);
        }
    }

    std::unordered_map<std::string, Vector2> naturalSizes;
    std::set<std::string, std::less<>> missing;
    std::map<std::pair<std::string, int>, CachedTexture> textures;
    std::map<std::pair<std::string, int>, Settling> settling;
    std::map<std::string, Job, std::less<>> jobs;
    std::deque<WaitingJob> waiting;
    bool inBackground = false;
    long rasterisedWhileDrawing = 0;
    // Preparing what a scene has not shown yet, within a budget.
    bool preparingAhead = false;
    double preparedBytes = 0.0;
    CachedTexture disc;
    int textureGeneration = -1;
    long frame = 0;
    // Pictures made in earlier runs, when the run keeps them.
    std::optional<PictureCache> disk;
};
EngineState<SpriteCache> sprites;

// Early: a picture still waiting to be written may log as it is, and the log goes late.
struct Writing {
    std::unique_ptr<PictureWriter> writer;
};
EngineState<Writing> writing{eTeardown::EARLY};

void DestroyTexture(SpriteTexture& sprite) {
    if (sprite.texture != nullptr) SDL_DestroyTexture(sprite.texture);
    sprite = {};
}

SDL_Surface* Rasterise(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (stream == nullptr) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    return surface;
}

int SizeFor(float longerSidePixels) {
    return std::clamp(static_cast<int>(std::lround(longerSidePixels)), 1, kMaximumSize);
}

// Whether a size has been wanted for a few frames running. A size that keeps changing (a
// tween, a zoom) is drawn from a near size already rasterised; once it holds still it gets
// its own, which is copied without scaling.
bool Settled(const std::pair<std::string, int>& key) {
    Settling& settling = sprites->settling[key];
    settling.frames = settling.lastWanted == sprites->frame - 1 ? settling.frames + 1 : 1;
    settling.lastWanted = sprites->frame;
    return settling.frames >= kFramesToSettle;
}

// The cached size of the picture to draw at the wanted size, if one will do: the smallest
// no more than a little too small and no more than twice too large. Drawing a picture a
// little off its size for a moment costs nothing to see.
std::optional<int> CachedSizeFor(const std::string& path, float longerSidePixels,
                                 float upscale = kUpscaleAllowed, float downscale = kDownscaleAllowed) {
    const float smallest = longerSidePixels / upscale;
    const float largest = std::max(longerSidePixels * downscale, static_cast<float>(kMinimumSize));
    for (auto entry = sprites->textures.lower_bound({path, 0});
         entry != sprites->textures.end() && entry->first.first == path; ++entry) {
        const auto size = static_cast<float>(entry->first.second);
        if (size >= smallest && size <= largest) return entry->first.second;
    }
    return std::nullopt;
}

bool IsOpaque(const SDL_Surface& surface) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & surface.format->Amask) != surface.format->Amask) return false;
        }
    }
    return true;
}

// In the frame's own pixel format, so that drawing copies pixels without converting them.
// Touches no renderer, so that it can run on any thread.
Rasterised Prepare(SDL_Surface* rasterised) {
    if (rasterised == nullptr) return {};
    if (rasterised->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(rasterised)) {
        // The rasteriser's order differs from the frame's in red and blue alone: swapped where
        // the pixels lie, a large picture is not held twice over while it is converted.
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(rasterised->pixels, rasterised->w, rasterised->h, 32,
                                               rasterised->pitch, SDL_PIXELFORMAT_ARGB8888);
        if (view != nullptr) {
            for (int y = 0; y < view->h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(view->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * view->pitch);
                for (int x = 0; x < view->w; ++x) {
                    const std::uint32_t pixel = row[x];
                    row[x] = (pixel & 0xFF00FF00U) | ((pixel & 0xFFU) << 16U) | ((pixel >> 16U) & 0xFFU);
                }
            }
            Rasterised made;
            made.surface = view;
            made.opaque = IsOpaque(*view);
            made.pixelOwner = rasterised;
            return made;
        }
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rasterised, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rasterised);
    Rasterised made;
    made.surface = surface;
    made.opaque = surface != nullptr && IsOpaque(*surface);
    return made;
}

// The picture at the size, read from the disk cache when an earlier run kept it, else
// rasterised and kept: written at once on a background thread, whose wait holds up no frame
// and holds no more pictures than the threads that make them; on the main thread, handed to
// the writer once its texture is made. Any thread.
Rasterised MakePicture(const std::optional<PictureCache>& disk, const std::filesystem::path& file, int width,
                       int height, bool writeAtOnce) {
    if (!disk) return Prepare(Rasterise(file, width, height));
    PictureCache::Source source = PictureCache::Read(file);
    if (!source.read) return {};
    bool opaque = false;
    if (SDL_Surface* kept = disk->Load(source, width, height, opaque)) {
        Rasterised read;
        read.surface = kept;
        read.opaque = opaque;
        return read;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    if (stream == nullptr) return {};
    Rasterised made = Prepare(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
    if (made.surface == nullptr) return made;
    if (writeAtOnce) {
        disk->Store(source, width, height, *made.surface, made.opaque);
        return made;
    }
    made.toKeep = true;
    made.source = std::move(source);
    made.askedWidth = width;
    made.askedHeight = height;
    return made;
}

SpriteTexture MakeTexture(Rasterised rasterised) {
    SpriteTexture sprite;
    if (rasterised.surface == nullptr) return sprite;
    sprite.texture = Graphics::MakeTexture(*rasterised.surface);
    sprite.width = rasterised.surface->w;
    sprite.height = rasterised.surface->h;
    sprite.opaque = rasterised.opaque;
    if (rasterised.toKeep && writing->writer) {
        // Written on the writer's thread, which frees the picture once it is.
        writing->writer->Keep(std::move(rasterised.source), rasterised.askedWidth, rasterised.askedHeight,
                              rasterised.surface, rasterised.pixelOwner, rasterised.opaque);
        rasterised = {};
    }
    Free(rasterised);
    if (sprite.texture != nullptr) {
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeLinear);
    }
    return sprite;
}

SpriteTexture MakeTexture(SDL_Surface* rasterised) { return MakeTexture(Prepare(rasterised)); }

// The picture's pixel size for its longer side.
std::pair<int, int> PixelSize(Vector2 natural, int longerSide) {
    const float longer = std::max(natural.x, natural.y);
    const auto scaled = [&](float side) {
        return std::max(1, static_cast<int>(std::lround(side / longer * static_cast<float>(longerSide))));
    };
    return {scaled(natural.x), scaled(natural.y)};
}

// The cached size nearest the wanted one, the smallest larger one first.
std::optional<int> NearestCachedSize(const std::string& path, int wanted) {
    std::optional<int> below;
    for (auto entry = sprites->textures.lower_bound({path, 0});
         entry != sprites->textures.end() && entry->first.first == path; ++entry) {
        if (entry->first.second >= wanted) return entry->first.second;
        below = entry->first.second;
    }
    return below;
}

// Textures belong to one renderer, which frees them when it goes; a new renderer starts
// the cache afresh.
void FollowRenderer() {
    if (sprites->textureGeneration == Graphics::Generation()) return;
    sprites->textures.clear();
    sprites->disc = {};
    sprites->textureGeneration = Graphics::Generation();
}

// A background size that has finished joins the cache; the next one may start. With wait,
// a running one is waited for.
void CollectJob(const std::string& path, bool wait = false) {
    const auto job = sprites->jobs.find(path);
    if (job == sprites->jobs.end() ||
        (!wait && job->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    FollowRenderer();
    const int size = job->second.size;
    const bool forScene = job->second.forScene;
    SpriteTexture sprite = MakeTexture(job->second.result.get());
    sprites->jobs.erase(job);
    if (sprite.texture == nullptr) {
        // Drawn from the size it has; asked again, it is tried again.
        Log::Error("Sprite could not be drawn at " + std::to_string(size) + " pixels: " + path);
        return;
    }
    const auto [entry, added] =
        sprites->textures.try_emplace({path, size}, CachedTexture{sprite, sprites->frame, forScene});
    if (!added) {
        // Made meanwhile, and perhaps drawn already this frame: that one stays.
        DestroyTexture(sprite);
        entry->second.forScene = entry->second.forScene || forScene;
    }
}

void StartJob(const std::string& path, Vector2 natural, int size, bool forScene = false) {
    if (sprites->jobs.contains(path)) return;
    const std::pair<int, int> pixels = PixelSize(natural, size);
    sprites->jobs.emplace(
        path, Job{size, forScene,
                  std::async(kBackgroundLaunch, [disk = sprites->disk, file = SpriteLibrary::FileOf(path),
                                                 width = pixels.first, height = pixels.second] {
                      return MakePicture(disk, file, width, height, true);
                  })});
}

// Prepared sizes start as running ones leave room.
void StartWaitingJobs() {
    for (auto next = sprites->waiting.begin();
         next != sprites->waiting.end() && static_cast<int>(sprites->jobs.size()) < kParallelJobs;) {
        if (sprites->jobs.contains(next->path)) {
            ++next;
            continue;
        }
        StartJob(next->path, next->natural, next->size, true);
        next = sprites->waiting.erase(next);
    }
}

bool HasCachedSize(const std::string& path) {
    const auto entry = sprites->textures.lower_bound({path, 0});
    return entry != sprites->textures.end() && entry->first.first == path;
}

// A picture drawn for the first time while it is being prepared is waited for, or made at
// once if it has not started yet.
void TakeUpPreparation(const std::string& path) {
    if (HasCachedSize(path)) return;
    std::erase_if(sprites->waiting, [&](const WaitingJob& job) { return job.path == path; });
    // The others keep the background busy while this one is waited for or made here.
    StartWaitingJobs();
    CollectJob(path, true);
    StartWaitingJobs();
}
}  // namespace

std::filesystem::path SpriteLibrary::FileOf(std::string_view path) {
    std::filesystem::path relative = std::filesystem::path("sprites") / std::string(path);
    // A dot in the last part of the path counts as an extension, so "wave.2" gets no ".svg".
    if (!relative.has_extension()) relative += ".svg";
    return Resources::ContentPath(relative.string());
}

std::optional<Vector2> SpriteLibrary::NaturalSize(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const std::string key(path);
    if (const auto found = sprites->naturalSizes.find(key); found != sprites->naturalSizes.end())
        return found->second;
    if (sprites->missing.contains(path)) return std::nullopt;
    const std::optional<Vector2> size = ReadSvgSize(FileOf(path));
    if (!size) {
        Log::Error("Sprite not found or without a size: " + key);
        sprites->missing.insert(key);
        return std::nullopt;
    }
    sprites->naturalSizes.emplace(key, *size);
    return size;
}

const SpriteTexture* SpriteLibrary::Texture(std::string_view path, float longerSidePixels) {
    if (!Graphics::IsActive()) return nullptr;
    const std::optional<Vector2> natural = NaturalSize(path);
    if (!natural) return nullptr;
    FollowRenderer();
    const int exact = SizeFor(longerSidePixels);
    auto key = std::make_pair(std::string(path), exact);
    if (sprites->inBackground) {
        CollectJob(key.first);
        TakeUpPreparation(key.first);
    }
    auto found = sprites->textures.find(key);
    if (found == sprites->textures.end()) {
        std::optional<int> standIn = CachedSizeFor(key.first, longerSidePixels);
        if (sprites->inBackground) {
            const bool settled = Settled(key);
            if (!standIn && !settled) {
                standIn =
                    CachedSizeFor(key.first, longerSidePixels, kUpscaleWhileMoving, kDownscaleWhileMoving);
            }
            // Drawn from the nearest size rasterised while its own is made in the background.
            if (!standIn || settled) {
                if (const std::optional<int> nearest = NearestCachedSize(key.first, exact)) {
                    if (static_cast<int>(sprites->jobs.size()) < kParallelJobs)
                        StartJob(key.first, *natural, exact);
                    standIn = nearest;
                }
            }
        } else if (standIn && Settled(key)) {
            standIn.reset();
        }
        if (standIn) {
            found = sprites->textures.find({key.first, *standIn});
            found->second.lastUsed = sprites->frame;
            return &found->second.sprite;
        }
        const auto [width, height] = PixelSize(*natural, exact);
        ++sprites->rasterisedWhileDrawing;
        CachedTexture cached{MakeTexture(MakePicture(sprites->disk, FileOf(path), width, height, false)),
                             sprites->frame};
        if (cached.sprite.texture == nullptr) {
            Log::Error("Sprite could not be drawn: " + key.first);
            sprites->missing.insert(key.first);
            sprites->naturalSizes.erase(key.first);
            return nullptr;
        }
        found = sprites->textures.emplace(std::move(key), cached).first;
    }
    found->second.lastUsed = sprites->frame;
    return &found->second.sprite;
}

void SpriteLibrary::SetRasteriseInBackground(bool inBackground) { sprites->inBackground = inBackground; }

void SpriteLibrary::KeepPicturesIn(const std::filesystem::path& folder) {
    writing->writer.reset();
    if (folder.empty()) {
        sprites->disk.reset();
    } else {
        sprites->disk.emplace(folder);
        writing->writer = std::make_unique<PictureWriter>(PictureCache(folder));
    }
}

bool SpriteLibrary::RasterisesInBackground() { return sprites->inBackground; }

long SpriteLibrary::RasterisedWhileDrawing() { return sprites->rasterisedWhileDrawing; }

std::vector<int> SpriteLibrary::SizesHeld(std::string_view path) {
    std::vector<int> sizes;
    const std::string name(path);
    for (auto entry = sprites->textures.lower_bound({name, 0});
         entry != sprites->textures.end() && entry->first.first == name; ++entry) {
        sizes.push_back(entry->first.second);
    }
    return sizes;
}

std::size_t SpriteLibrary::TextureBytes() {
    std::size_t bytes = 0;
    for (const auto& [key, cached] : sprites->textures) {
        bytes += 4U * static_cast<std::size_t>(cached.sprite.width) *
                 static_cast<std::size_t>(cached.sprite.height);
    }
    return bytes;
}

void SpriteLibrary::BeginScene() {
    sprites->waiting.clear();
    sprites->preparingAhead = false;
    for (auto& [key, cached] : sprites->textures) cached.forScene = false;
}

void SpriteLibrary::ForgetWhatTheSceneDoesNotShow() {
    for (auto entry = sprites->textures.begin(); entry != sprites->textures.end();) {
        if (!entry->second.forScene) {
            DestroyTexture(entry->second.sprite);
            entry = sprites->textures.erase(entry);
        } else {
            ++entry;
        }
    }
}

void SpriteLibrary::ForgetWhatTheSceneDoesNotUse() {
    for (auto entry = sprites->textures.begin(); entry != sprites->textures.end();) {
        if (!entry->second.forScene && entry->second.lastUsed < sprites->frame - 1) {
            DestroyTexture(entry->second.sprite);
            entry = sprites->textures.erase(entry);
        } else {
            ++entry;
        }
    }
}

void SpriteLibrary::BeginPreparingAhead() {
    sprites->preparingAhead = true;
    sprites->preparedBytes = 0.0;
}

void SpriteLibrary::Prepare(std::string_view path, float longerSidePixels) {
    if (!sprites->inBackground) return;
    const std::optional<Vector2> natural = NaturalSize(path);
    if (!natural) return;
    const std::string name(path);
    const int size = SizeFor(longerSidePixels);
    if (const auto cached = sprites->textures.find({name, size}); cached != sprites->textures.end()) {
        cached->second.forScene = true;
        return;
    }
    const bool pending =
        std::any_of(sprites->waiting.begin(), sprites->waiting.end(),
                    [&](const WaitingJob& job) { return job.path == name && job.size == size; });
    const auto [width, height] = PixelSize(*natural, size);
    const double bytes = 4.0 * width * height;
    if (pending || (sprites->preparingAhead && sprites->preparedBytes + bytes > kPreparedBytes)) return;
    if (sprites->preparingAhead) sprites->preparedBytes += bytes;
    sprites->waiting.push_back({name, *natural, size});
    StartWaitingJobs();
}

bool SpriteLibrary::BackgroundWorkPending() { return !sprites->jobs.empty() || !sprites->waiting.empty(); }

void SpriteLibrary::FinishBackgroundWork() {
    while (!sprites->jobs.empty() || !sprites->waiting.empty()) {
        StartWaitingJobs();
        std::vector<std::string> paths;
        for (const auto& [path, job] : sprites->jobs) paths.push_back(path);
        for (const std::string& path : paths) CollectJob(path, true);
    }
}

const SpriteTexture* SpriteLibrary::Disc() {
    if (!Graphics::IsActive()) return nullptr;
    FollowRenderer();
    if (sprites->disc.sprite.texture == nullptr) {
        constexpr int kSize = 64;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        const int stride = surface->pitch / 4;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = (static_cast<float>(x) + 0.5F) / kSize * 2.0F - 1.0F;
                const float dy = (static_cast<float>(y) + 0.5F) / kSize * 2.0F - 1.0F;
                const float edge = std::clamp((1.0F - std::sqrt(dx * dx + dy * dy)) * 6.0F, 0.0F, 1.0F);
                const auto alpha = static_cast<std::uint32_t>(edge * 255.0F);
                pixels[y * stride + x] = (alpha << 24U) | 0x00FFFFFFU;
            }
        }
        sprites->disc.sprite = MakeTexture(surface);
    }
    return &sprites->disc.sprite;
}

void SpriteLibrary::EndFrame() {
    ++sprites->frame;
#if defined(__EMSCRIPTEN__)
    if (sprites->inBackground) {
        const auto sliceStart = std::chrono::steady_clock::now();
        do {
            StartWaitingJobs();
            const auto next = std::find_if(sprites->jobs.begin(), sprites->jobs.end(), [](const auto& entry) {
                return entry.second.result.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
            });
            if (next == sprites->jobs.end()) break;
            next->second.result.wait();
            CollectJob(std::string(next->first));
        } while (std::chrono::steady_clock::now() - sliceStart < kMainThreadSlice);
    }
#endif
    if (sprites->inBackground) {
        std::vector<std::string> paths;
        for (const auto& [path, job] : sprites->jobs) paths.push_back(path);
        for (const std::string& path : paths) CollectJob(path);
        StartWaitingJobs();
    }
    if (sprites->frame % kFramesBetweenSweeps != 0) return;
    std::erase_if(sprites->settling, [](const auto& entry) {
        return sprites->frame - entry.second.lastWanted > kFramesToSettle;
    });
    for (auto entry = sprites->textures.begin(); entry != sprites->textures.end();) {
        if (!entry->second.forScene && sprites->frame - entry->second.lastUsed > kFramesKept) {
            DestroyTexture(entry->second.sprite);
            entry = sprites->textures.erase(entry);
        } else {
            ++entry;
        }
    }
}

void SpriteLibrary::ReleaseTextures() {
    FollowRenderer();
    for (auto& [key, cached] : sprites->textures) DestroyTexture(cached.sprite);
    sprites->textures.clear();
    DestroyTexture(sprites->disc.sprite);
}
