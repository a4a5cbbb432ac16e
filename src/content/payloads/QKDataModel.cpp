/*
 * Picks the URL that suits an asset quality and renders records as short text. Pictures carry
 * three separate URLs, from which pictureUrl chooses one by reference; videos carry one, from
 * which videoUrl derives the lighter ones by rewriting the text. The member functions supply their
 * own record or encoding name. No function here changes a record or checks that a URL is filled
 * in.
 */
#include "content/payloads/QKDataModel.h"

#include "kernel/Format.h"

#include <algorithm>
#include <cctype>

namespace QKContent {

using namespace Kesto;

namespace {

// The text up to the end of a match is cut off before the next search, so inserted text is not
// searched again. The searched text must not be empty, or find would match at 0 forever.
std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

/// A video's URL names its encoding, and the lighter encodings lie beside it.
std::string videoUrl(const std::string& url, AssetQuality quality, std::string_view fullEncoding)
{
    // For "a_2880_30_3.mp4" in a Video, low gives "a_1024_30_2.mp4" and medium gives
    // "a_1536_30_3.mp4": low swaps the whole encoding name, medium just its first number. A URL
    // without the searched text comes back unchanged.
    if (quality == AssetQuality::low)
        return replaced(url, fullEncoding, "1024_30_2");
    if (quality == AssetQuality::medium)
        return replaced(url, "2880", "1536");
    return url;
}

const std::string& pictureUrl(const auto& record, AssetQuality quality)
{
    // Qualities other than low and medium, undefined included, end at the large picture. An empty
    // URL is returned as it is, without falling back to another size.
    if (quality == AssetQuality::low)
        return record.smallUrl;
    return quality == AssetQuality::medium ? record.mediumUrl : record.largeUrl;
}

} // namespace

const std::string& QKDataModel::Photo::urlForQuality(AssetQuality quality) const
{
    return pictureUrl(*this, quality);
}

const std::string& QKDataModel::Panorama::urlForQuality(AssetQuality quality) const
{
    return pictureUrl(*this, quality);
}

const std::string& QKDataModel::Video::photoUrlForQuality(AssetQuality quality) const
{
    // An undefined quality gives the video's own URL, not a cover picture.
    return quality == AssetQuality::undefined ? url : pictureUrl(*this, quality);
}

std::string QKDataModel::Video::videoUrlForQuality(AssetQuality quality) const
{
    return videoUrl(url, quality, "2880_30_3");
}

std::string QKDataModel::HotspotVideoMediaItem::videoUrlForQuality(AssetQuality quality) const
{
    // Differs from the encoding of Video. With the wrong name, low would find nothing to replace
    // and return the full URL.
    return videoUrl(url, quality, "2880_30_5");
}

bool QKDataModel::Location::isPublic() const
{
    // The parameter is unsigned because tolower is undefined for negative char values. The
    // projection lowers privacy alone, so "Public" matches.
    const auto lowered = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(privacy, std::string_view("public"), {}, lowered);
}

std::string QKDataModel::Data::toString() const
{
    return format("<Data: {0}>", institutions);
}

std::string QKDataModel::Institution::toString() const
{
    return format("<Institution ({0}) [{1}] \"{2}\">", instId, locations.size(), name);
}

std::string QKDataModel::Location::toString() const
{
    return format("<Location ({0}) \"{1}\">", locId, name);
}

std::string QKDataModel::Stop::toString() const
{
    return format("<Stop ({0}) \"{1}\">", stopId, title);
}

std::string QKDataModel::Panorama::toString() const
{
    return format("<Panorama ({0}) \"{1}\">", id, title);
}

std::string QKDataModel::Hotspot::toString() const
{
    return format("<Hotspot ({0}) \"{1}\">", id, title);
}

std::string QKDataModel::HotspotMediaItem::toString() const
{
    return format("<HotspotMediaItem ({0}) [{1}] \"{2}\" \"{3}\">", itemId, itemType, title, externalUrl);
}

std::string QKDataModel::HotspotVideoMediaItem::toString() const
{
    return format("<HotspotVidoMediaItem ({0}) [{1}] \"{2}\">", id, type, title);
}

std::string QKDataModel::HotspotAudio::toString() const
{
    return format("<HotspotAudio ({0}) [{1}] \"{2}\">", id, itemType, url);
}

std::string QKDataModel::HotspotCoordinate::toString() const
{
    return format("<HotspotCoordinate [{0},{1}] ({2})>", x, y, order);
}

std::string QKDataModel::Obj::toString() const
{
    return format("<Obj ({0}) [{1}] \"{2}\">", id, type, title);
}

std::string QKDataModel::ObjMediaItem::toString() const
{
    // A missing photo or video shows as 0, the same as one that came without an id.
    return format(
        "<ObjMediaItem ({0}) Photo:[{1}] Video: [{2}]\">", itemType, photo ? photo->photoId : 0, video ? video->id : 0);
}

std::string QKDataModel::Photo::toString() const
{
    return format("<Photo ({0}) [{1}] \"{2}\" \"{3}\">", photoId, mediaType, title, largeUrl);
}

std::string QKDataModel::Video::toString() const
{
    return format("<Video ({0}) \"{1}\" \"{2}\">", id, title, url);
}

std::string QKDataModel::Audio::toString() const
{
    return format("<Audio ({0}) [{1}] \"{2}\">", id, type, url);
}

std::string QKDataModel::Position::toString() const
{
    return format("<Position {0},{1},{2}", x, y, z);
}

} // namespace QKContent
