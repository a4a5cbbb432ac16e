/*
 * Decides whether a URL becomes a downloadable file, and under which name and type it is stored.
 * Refused URLs and those that are not web URLs give no asset, and only the latter are logged. For
 * the rest an AssetIdentifier is made, then dropped if it reports a questionable source.
 */
#include "content/MediaAsset.h"

#include "kernel/VLogger.h"

namespace QKContent {

using namespace Kesto;

namespace {

struct FileKind {
    AssetType type;
    std::string_view extension;
};

FileKind fileKindOf(MediaType type)
{
    if (type == MediaType::video)
        return {AssetType::video, "mp4"};
    if (type == MediaType::audio)
        return {AssetType::audio, "mp3"};
    // Whatever is neither video nor audio is stored as a jpg image, whatever the URL ends in.
    return {AssetType::image, "jpg"};
}

/// Nothing at all, or a page of a video site rather than a file.
bool isRefused(std::string_view url)
{
    // A text without a dot, such as "abc", counts as no URL at all.
    return url.find('.') == url.npos || url.find("youtube") != url.npos || url.find("vimeo") != url.npos;
}

} // namespace

std::optional<MediaAsset> MediaAsset::create(
    const MediaKey& name, const AssetPath& assetPath, const std::string& url, AssetQuality quality, bool forceCached)
{
    if (isRefused(url))
        return std::nullopt;
    if (!isWebUrl(url)) {
        VLogger::warning(LogCategory::content, "Unparseable URL: {0}", url);
        return std::nullopt;
    }

    const auto [assetType, extension] = fileKindOf(name.type);
    // The associated type becomes part of the name, so photo 12 and a photo 12 that serves as a
    // video's cover get different files.
    auto filename = name.associatedType == MediaType::undefined
        ? format("{0}-{1}-{2}.{3}", name.type, name.id, quality, extension)
        : format("{0}-{1}-{2}-{3}.{4}", name.type, name.associatedType, name.id, quality, extension);
    // The identifier itself gets no quality; that is kept in the MediaAsset, which lets
    // MediaItem's builder use one identifier for two qualities.
    auto identifier = std::make_shared<AssetIdentifier>(HttpCommand(HttpCommand::Verb::get, url), std::move(filename),
        assetType, assetPath, AssetQuality::undefined, forceCached);
    if (identifier->hasQuestionableSource())
        return std::nullopt;
    return MediaAsset{std::move(identifier), quality};
}

std::string MediaAsset::toString() const
{
    return format("<MediaAsset {0}>", assetIdentifier);
}

} // namespace QKContent
