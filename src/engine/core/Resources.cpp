/*
 * Turns content paths into files on disk and manages the cache of assets loaded from them. Reading
 * passes through one chain: ReadNode parses what ReadText returns, and ReadText opens only what
 * FullPath accepts, so the IsInside test guards each of these reads. The functions that drop
 * entries erase only the cache's own shared reference, so an asset still held elsewhere lives on.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tw {

bool Resources::IsInside(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.has_root_name() || p.has_root_directory()) {
        return false;
    }
    // Depth below the content folder, tested at each step because a total could hide an escape:
    // "a/../b" goes 1, 0, 1 and passes, while "a/../../b" goes 1, 0, -1 and is refused, though it
    // would end at 0.
    int depth = 0;
    for (const auto& part : p) {
        if (part == "..") {
            if (--depth < 0) {
                return false;
            }
        } else if (part != "." && !part.empty()) {
            ++depth;
        }
    }
    return true;
}

std::string Resources::FullPath(const std::string& path) const {
    if (!IsInside(path)) {
        throw ContentError(ContentProblem{path, "", "",
                                          "the path leaves the content folder (content names only files "
                                          "inside it, without \"..\" or a leading \"/\")"});
    }
    return contentDir_ + "/" + path;
}

bool Resources::Exists(const std::string& path) const {
    std::error_code ec;
    return IsInside(path) && std::filesystem::is_regular_file(contentDir_ + "/" + path, ec);
}

std::string Resources::ReadText(const std::string& path) const {
    std::ifstream in(FullPath(path), std::ios::binary);
    if (!in) {
        throw ContentError(ContentProblem{path, "", "", "the file is missing or cannot be read"});
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

Node Resources::ReadNode(const std::string& path) const {
    return Node::Parse(ReadText(path), path);
}

std::vector<std::string> Resources::ListFiles(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path root(contentDir_);
    // A missing folder sets ec, so the loop never runs and the list stays empty.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            out.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

size_t Resources::Forget(const std::string& path) {
    size_t dropped = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        const std::string& cached = it->first.second;
        // A cached key may itself be a folder. For "ui/icons/a.png" the key "ui/icons" matches,
        // since a slash follows its 8 characters; "ui/ico" does not.
        const bool holds =
            cached == path || (path.size() > cached.size() && path.compare(0, cached.size(), cached) == 0 &&
                               path[cached.size()] == '/');
        if (holds) {
            it = cache_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

size_t Resources::ForgetFolder(const std::string& folder) {
    size_t dropped = 0;
    const std::string prefix = folder + "/";
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->first.second.compare(0, prefix.size(), prefix) == 0) {
            it = cache_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

size_t Resources::ReleaseUnused() {
    size_t released = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 is the cache's own reference. Erasing an asset may free others it held:
        // those later in key order go in this same pass, earlier ones wait for the next call.
        if (it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

std::shared_ptr<TextAsset> TextAsset::LoadAsset(Resources& resources, const std::string& path) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = resources.ReadText(path);
    asset->path = path;
    return asset;
}

void ReadDataFile(Resources& res, const std::string& path,
                  const std::function<void(const Node&, BindContext&)>& read) {
    Node node = res.ReadNode(path);
    // No world here, as a data file cannot refer to scene objects. Problems gather in ctx while
    // reading goes on, so one error reports them all.
    BindContext ctx(nullptr, res, path);
    read(node, ctx);
    if (!ctx.problems().empty()) {
        throw ContentError(ctx.problems());
    }
}

}  // namespace tw
