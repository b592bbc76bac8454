// The resource cache: assets loaded once by content path (relative to the content folder) and
// shared. An asset type T is loadable when it has
//     static std::shared_ptr<T> LoadAsset(Resources& resources, const std::string& path);
// or a static Reflect (a data file in JSON read field by field). Loading failures throw ContentError
// naming the file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"

namespace tw {

class Resources {
public:
    explicit Resources(std::string contentDir) : contentDir_(std::move(contentDir)) {}

    const std::string& contentDir() const { return contentDir_; }
    // True when `path` names a place inside the content folder: relative, and never climbing out
    // of it with "..". Content names nothing outside its own folder.
    static bool IsInside(const std::string& path);
    // The file system path of a content path; throws ContentError for a path that is not inside.
    std::string FullPath(const std::string& path) const;
    // False for a missing file and for a path that is not inside.
    bool Exists(const std::string& path) const;
    // The whole file as bytes/text; throws ContentError when it cannot be read.
    std::string ReadText(const std::string& path) const;
    // A JSON content file parsed (comments allowed); throws ContentError with the place of a syntax error.
    Node ReadNode(const std::string& path) const;
    // The content paths of every file under `folder` ("" for the whole content folder), sorted;
    // empty when the folder is missing.
    std::vector<std::string> ListFiles(const std::string& folder) const;

    // The shared asset at `path`, loading it on first use.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& path);

    // Calls `hook` with every asset of type T loaded from now on, right after it is loaded: a system
    // prepares what it will need ahead (an audio device decodes sounds, a renderer rasterises).
    template <class T>
    void OnLoad(std::function<void(const std::shared_ptr<const T>&)> hook);

    // Drops the cached assets read from `path` or from a folder holding it, and with `folder` every
    // cached asset under that folder, so that the next Load reads the file again; holders keep the
    // copy they have. For reloading content changed on disk. Returns how many were dropped.
    size_t Forget(const std::string& path);
    size_t ForgetFolder(const std::string& folder);
    // Drops every cached asset that nothing else holds any more. Returns how many were released.
    size_t ReleaseUnused();
    size_t CachedCount() const { return cache_.size(); }

private:
    template <class T>
    static std::shared_ptr<const T> LoadUncached(Resources& res, const std::string& path);

    std::string contentDir_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::map<std::type_index, std::vector<std::function<void(const std::shared_ptr<const void>&)>>> onLoad_;
};

// A plain text file (dialogue scripts, text tables).
struct TextAsset {
    std::string text;
    // The content path it was read from, for messages.
    std::string path = {};
    static std::shared_ptr<TextAsset> LoadAsset(Resources& resources, const std::string& path);
};

template <class T, class = void>
struct HasLoadAsset : std::false_type {};
template <class T>
struct HasLoadAsset<T, std::void_t<decltype(T::LoadAsset(std::declval<Resources&>(), std::string()))>>
    : std::true_type {};

// Reads a data file into a reflected struct; problems become one ContentError naming the file.
void ReadDataFile(Resources& res, const std::string& path,
                  const std::function<void(const Node&, BindContext&)>& read);

template <class T>
std::shared_ptr<const T> Resources::LoadUncached(Resources& res, const std::string& path) {
    if constexpr (HasLoadAsset<T>::value) {
        return T::LoadAsset(res, path);
    } else {
        static_assert(HasReflect<T>::value, "an asset type needs LoadAsset or Reflect");
        auto asset = std::make_shared<T>();
        ReadDataFile(res, path, [&](const Node& n, BindContext& ctx) { ReadField(n, *asset, ctx); });
        return asset;
    }
}

template <class T>
std::shared_ptr<const T> Resources::Load(const std::string& path) {
    auto key = std::make_pair(std::type_index(typeid(T)), path);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        return std::static_pointer_cast<const T>(it->second);
    }
    std::shared_ptr<const T> asset = LoadUncached<T>(*this, path);
    cache_[key] = asset;
    if (auto hooks = onLoad_.find(std::type_index(typeid(T))); hooks != onLoad_.end()) {
        for (const auto& hook : hooks->second) {
            hook(asset);
        }
    }
    return asset;
}

template <class T>
void Resources::OnLoad(std::function<void(const std::shared_ptr<const T>&)> hook) {
    onLoad_[std::type_index(typeid(T))].push_back(
        [hook = std::move(hook)](const std::shared_ptr<const void>& asset) {
            hook(std::static_pointer_cast<const T>(asset));
        });
}

template <class T>
Asset<T> LoadAssetForField(const std::string& path, BindContext& ctx) {
    try {
        return ctx.resources().Load<T>(path);
    } catch (const ContentError& e) {
        ctx.Problem(e.what());
        return nullptr;
    }
}

}  // namespace tw
