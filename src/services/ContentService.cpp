/*
 * Answers requests for content documents and media. The two document handlers build a POST body
 * and go through fetchContent, which has the reply parsed into the request's data model and then
 * builds the content object from it. Textures and audio go through fetchMedium, which ends in a
 * file to read or in bytes in memory, and from there to the texture manager or the media port.
 * Each of these requests is finished from a callback, so the callbacks hold it by shared pointer.
 */
#include "services/ContentService.h"

#include "content/Institution.h"
#include "content/SearchContent.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/ports/Media.h"
#include "engine/text/Utf8.h"
#include "kernel/Guid.h"
#include "services/StorageService.h"
#include "services/TextureManager.h"

#include <nlohmann/json.hpp>

namespace Kesto::Services {

namespace {

using namespace QKContent;
using RawDataRequest = StorageService::RawDataRequest;

constexpr auto cacheAndUpdate = StorageService::DataCacheMode::cacheAndUpdate;

/// The query as it stands between the quotes of the body: on one line, in 7-bit ASCII. The resource holds no double
/// quote and no backslash, which this does not escape.
std::string prepareQuery(std::string_view text)
{
    std::string query;
    // Both kinds of line end, with or without a carriage return, become a backslash and an n. A
    // character of several bytes becomes one question mark: its first byte writes the mark and the
    // continuation bytes are skipped, so the two bytes of an accented e give a single mark.
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte == '\n')
            query += "\\n";
        else if (!isContinuationByte(text[index]) && !text.substr(index).starts_with("\r\n"))
            query += byte < 0x80 ? text[index] : '?';
    }
    return query;
}

std::string quotedJson(const std::string& text)
{
    // The result brings its own quotes, so the body must not put any around it. Bytes that are not
    // UTF-8 are replaced, where the default handler of dump would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ContentService::Asset contentFile(std::string url, std::string body, std::string filename, AssetPath folder)
{
    return std::make_shared<AssetIdentifier>(
        HttpCommand(HttpCommand::Verb::post, std::move(url), "application/json", std::move(body)), std::move(filename),
        AssetType::json, std::move(folder), AssetQuality::undefined, true);
}

MediaQualities configuredQualities()
{
    const Configuration::Content& settings = core().config.content;
    return {settings.panoTextureQuality(), settings.panoVideoQuality()};
}

bool holdsContent(const QKSearchDataModel& model)
{
    return model.hasResults();
}

bool holdsContent(const QKDataModel& model)
{
    // A reply that carries only errors parses well but leaves this null.
    return model.data.institutions != nullptr;
}

/// Says whether the text is content, and not for instance a captive portal's page or a reply with errors only.
template<typename Model>
bool parseInto(std::shared_ptr<const Model>& model, std::string_view text)
{
    try {
        if (!text.empty())
            model = std::make_shared<const Model>(Model::parse(text));
    } catch (const KestoException& exception) {
        VLogger::error(LogCategory::content, "{0}", exception);
    }
    return model && holdsContent(*model);
}

void buildContent(ContentService::VerticalInstitutionsRequest& request, std::string_view text, bool isContent)
{
    VLogger::temp("Search Content Body {0}", text);
    // Without content the request keeps a null searchContent and is still finished, so a receiver
    // has to test for it.
    if (isContent)
        request.searchContent = std::make_shared<SearchContent>(*request.dataModel);
    VLogger::trace(LogCategory::content, "Data Model: {0}", request.searchContent);
}

void buildContent(ContentService::GetInstitutionRequest& request, std::string_view text, bool isContent)
{
    if (isContent)
        request.institution =
            std::make_shared<Institution>(request.dataModel->data.institutions, configuredQualities());
    VLogger::trace(LogCategory::content, "GraphQL response: {0}", text);
    VLogger::trace(LogCategory::content, "Data Model: {0}", request.institution);
}

// Shared by both ways that audio can fail: no data arrived, or the data did not decode.
void failToLoad(ContentService::LoadAudioRequest& request)
{
    request.finishWithError(ServiceError("Couldn't load audio clip for url: {0}", request.assetIdentifier->url()));
}

} // namespace

ContentService::VerticalInstitutionsRequest::VerticalInstitutionsRequest(std::string type)
    : verticalType(std::move(type))
{
}

ContentService::GetInstitutionRequest::GetInstitutionRequest(int id)
    : institutionId(id)
{
}

ContentService::LoadTextureRequest::LoadTextureRequest(Asset asset)
    : assetIdentifier(std::move(asset))
{
}

ContentService::LoadAudioRequest::LoadAudioRequest(Asset asset)
    : assetIdentifier(std::move(asset))
{
}

ContentService::ContentService(Manager& manager)
    : Service(ServiceName::content, manager)
{
}

void ContentService::awake()
{
    Service::awake();
    const std::string query = prepareQuery(engine().resources.text("GraphQL/InstitutionQuery").value_or(""));
    // The resource is read here, and only the finished string is handed to the work queue, where
    // the member is written. A missing resource leaves an empty query.
    workQueue.dispatch(*this, [this, query] { experienceQuery = query; });
}

void ContentService::registerEndpointHandlers()
{
    registerEndpointHandler(&ContentService::handleVerticalInstitutionsRequest);
    registerEndpointHandler(&ContentService::handleGetInstitutionRequest);
    registerEndpointHandler(&ContentService::handleSizeMediaRequest);
    registerEndpointHandler(&ContentService::handleDownloadMediaRequest);
    registerEndpointHandler(&ContentService::handleLoadTextureRequest);
    registerEndpointHandler(&ContentService::handleLoadAudioRequest);
}

template<typename Type>
void ContentService::fetchContent(const std::shared_ptr<Type>& request, Asset asset)
{
    VLogger::debug(LogCategory::content, "Using ContentService for AssetIdentifier: {0}", asset);
    // Serves two ends: it tells the raw request whether a reply is worth having, and it leaves the
    // parsed model in the content request, so that complete need not parse the same text again.
    const auto parse = [request](std::string_view text) { return parseInto(request->dataModel, text); };
    const auto complete = [request, parse](RawDataRequest& raw) {
        // A fresh reply was parsed when it was checked.
        const bool isContent = (request->dataModel && holdsContent(*request->dataModel)) || parse(raw.dataAsString());
        // Building can throw on a model that parsed well. Catching it here lets finish run in that
        // case too; otherwise whoever waits for the request would never hear back.
        try {
            buildContent(*request, raw.dataAsString(), isContent);
        } catch (const std::exception& exception) {
            VLogger::error(LogCategory::content, "{0}", exception);
        }
        request->finish();
    };
    RawDataRequest::make(std::move(asset), cacheAndUpdate, parse)->send(workQueue, *this, complete);
}

bool ContentService::handleVerticalInstitutionsRequest(const std::shared_ptr<VerticalInstitutionsRequest>& request)
{
    // The type is escaped as a JSON string: a quote or a backslash in the setting would otherwise break the body or
    // change its keys.
    const std::string body =
        format(R"({{"requestid":"{0}","type":{1},"startOffset":0,"q":"","limit":1000,"piWidth":512}})", newGuid(),
            quotedJson(request->verticalType));
    const std::string url = core().config.deployment.webHost + "/virtual-reality-360-experience/getResults";
    fetchContent(request, contentFile(url, body, "InstitutionList.json", AssetPath::forSearch()));
    return false;
}

bool ContentService::handleGetInstitutionRequest(const std::shared_ptr<GetInstitutionRequest>& request)
{
    // Doubled braces stand for single ones in the format string. The query goes between quotes as
    // it is, which works because prepareQuery has taken out the line breaks. The id is sent as a
    // string: 7 becomes "instID":"7".
    const std::string body =
        format(R"({{"query":"{0}","variables":{{"instID":"{1}"}},"operationName":"Institutions"}})", experienceQuery,
            request->institutionId);
    VLogger::trace(LogCategory::content, "GraphQLPayload: {0}", body);
    const std::string& url = core().config.content.graphQLUrl;
    // The file name is the same for each institution, so the folder, made from the id, is what
    // keeps them apart.
    fetchContent(
        request, contentFile(url, body, "Institution.json", AssetPath::forInstitution(request->institutionId)));
    return false;
}

/// `load` gets the bytes of a medium that is only in memory, and none when it can read the file.
void ContentService::fetchMedium(const Asset& asset, std::function<void(Bytes)> load, std::function<void()> onMissing)
{
    // A stored medium needs no request; null tells load to read the file.
    if (asset->hasStorage())
        return load(nullptr);
    RawDataRequest::make(asset, cacheAndUpdate)->send(workQueue, *this, [=](RawDataRequest& raw) {
        // No data at all counts as missing. Otherwise the storage is asked again, because the
        // asset may have been stored by this very request, and then the file is used and the bytes
        // are not passed on.
        if (raw.dataAsString().empty())
            onMissing();
        else
            load(asset->hasStorage() ? nullptr : raw.bytes);
    });
}

bool ContentService::handleLoadTextureRequest(const std::shared_ptr<LoadTextureRequest>& request)
{
    fetchMedium(
        request->assetIdentifier, [this, request](Bytes bytes) { createTexture(request, std::move(bytes)); },
        [request] { request->finishWithError(ServiceError("Empty data for texture request")); });
    return false;
}

void ContentService::createTexture(const std::shared_ptr<LoadTextureRequest>& request, Bytes bytes)
{
    const auto finish = [this, request](const Ref<Texture>& texture) {
        // The request holds the texture while its receivers are told. On failure the error is set
        // before finish, so that they find it there.
        request->root = texture;
        if (!texture)
            request->error = ServiceError("Error loading texture for url: {0}", request->assetIdentifier->url());
        request->finish();
        // The hold ends in a separate step on the main queue, after finish. A receiver that wants
        // to keep the texture must have taken a Ref of its own by then.
        mainQueue.dispatch(mainQueue, [request] { request->root.release(); });
    };
    core().textureManager->createTexture(request->assetIdentifier, std::move(bytes), {*this, finish});
}

bool ContentService::handleLoadAudioRequest(const std::shared_ptr<LoadAudioRequest>& request)
{
    // The bytes may arrive on the work queue, so loadClip is sent to the main queue. The inner
    // callback copies the request and the bytes, which keeps both until it runs.
    fetchMedium(
        request->assetIdentifier,
        [this, request](Bytes bytes) { mainQueue.dispatch(*this, [=, this] { loadClip(request, bytes); }); },
        [request] { failToLoad(*request); });
    return false;
}

void ContentService::loadClip(const std::shared_ptr<LoadAudioRequest>& request, Bytes bytes)
{
    const auto finish = [request](const Media::ClipResult& result) {
        // A file that does not decode fails the request too: finishing with an empty clip would report a success, and
        // the stop would play silence for its narration.
        if (!result.clip)
            return failToLoad(*request);
        // The result is only lent to this callback, so the request gets a clip object of its own.
        request->audioClip = std::make_shared<AudioClip>(*result.clip);
        request->finish();
    };

    const AssetIdentifier& asset = *request->assetIdentifier;
    Media& media = *engine().ports.media;
    // Null bytes are the sign from fetchMedium that the file can be read; only a medium that was
    // not stored comes as bytes.
    if (bytes)
        media.loadClipBytes(asset.filename, *bytes, {*this, finish});
    else
        media.loadClipFile(asset.filename, asset.absolutePath, {*this, finish});
}

} // namespace Kesto::Services
