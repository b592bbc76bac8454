#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tw {

std::string Resources::FullPath(const std::string& path) const {
    return contentDir_ + "/" + path;
}

bool Resources::Exists(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(FullPath(path), ec);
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
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            out.push_back(std::filesystem::relative(it->path(), root, ec).generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

size_t Resources::ReleaseUnused() {
    size_t released = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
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
    BindContext ctx(nullptr, res, path);
    read(node, ctx);
    if (!ctx.problems().empty()) {
        throw ContentError(ctx.problems());
    }
}

}  // namespace tw
