#pragma once

#include "kernel/Ref.h"
#include "services/Service.h"

#include <deque>

namespace QKContent {
class Institution;
class SearchContent;
struct QKDataModel;
struct QKSearchDataModel;
} // namespace QKContent

namespace Kesto {
class AssetIdentifier;
class MediaBundle;
class Texture;
struct AudioClip;
} // namespace Kesto

namespace Kesto::Services {

/// The app's door to its content: the institution list, an institution's tree, and its media.
/// The two content requests never carry an error: a missing result is the sign that they failed.
class ContentService final : public Service {
public:
    using Asset = std::shared_ptr<AssetIdentifier>;

    class VerticalInstitutionsRequest : public RequestOf<VerticalInstitutionsRequest, ServiceName::content> {
    public:
        explicit VerticalInstitutionsRequest(std::string verticalType);

        const std::string verticalType;

        std::shared_ptr<const QKContent::QKSearchDataModel> dataModel;
        std::shared_ptr<QKContent::SearchContent> searchContent;
    };

    class GetInstitutionRequest : public RequestOf<GetInstitutionRequest, ServiceName::content> {
    public:
        explicit GetInstitutionRequest(int institutionId);

        const int institutionId;

        std::shared_ptr<const QKContent::QKDataModel> dataModel;
        std::shared_ptr<QKContent::Institution> institution;
    };

    /// Asks the server for the lengths that the bundle does not know. Made on the main thread.
    class SizeMediaRequest : public RequestOf<SizeMediaRequest, ServiceName::content> {
    public:
        explicit SizeMediaRequest(MediaBundle&);

    private:
        friend class ContentService;

        const Handle<MediaBundle> mediaBundle;
        std::deque<Asset> queue;
        int assetsBeingSized = 0;
    };

    /// Fetches what the bundle lacks: the preferred assets all at once, then the others one at a time. A download
    /// that fails does not stop the rest, and is not this request's error. Made on the main thread.
    class DownloadMediaRequest : public RequestOf<DownloadMediaRequest, ServiceName::content> {
    public:
        explicit DownloadMediaRequest(MediaBundle&);

    private:
        friend class ContentService;

        const Handle<MediaBundle> mediaBundle;
        std::vector<Asset> preferredAssets;
        std::deque<Asset> normalAssets;
        int preferredAssetsDownloading = 0;
        int assetsDownloading = 0;
    };

    /// What `loadTexture` sends for a picture that is not in memory.
    class LoadTextureRequest : public RequestOf<LoadTextureRequest, ServiceName::content> {
    public:
        explicit LoadTextureRequest(Asset);

        const Asset assetIdentifier;

        /// For a completion on the main queue only: it is released there right afterwards.
        Ref<Texture> root;
    };

    class LoadAudioRequest : public RequestOf<LoadAudioRequest, ServiceName::content> {
    public:
        explicit LoadAudioRequest(Asset);

        const Asset assetIdentifier;

        /// Named after the asset's file; the sender may rename it.
        std::shared_ptr<AudioClip> audioClip;
    };

    static constexpr int headRequestMaxCount = 50;
    static constexpr int concurrentDownloadRequests = 1;

    explicit ContentService(Manager&);

    void awake() override;
    void transitionToState(LifecycleState) override;

private:
    using Bytes = std::shared_ptr<const std::string>;

    void registerEndpointHandlers() override;

    bool handleVerticalInstitutionsRequest(const std::shared_ptr<VerticalInstitutionsRequest>&);
    bool handleGetInstitutionRequest(const std::shared_ptr<GetInstitutionRequest>&);
    template<typename Type>
    void fetchContent(const std::shared_ptr<Type>&, Asset);

    void fetchMedium(const Asset&, std::function<void(Bytes)> load, std::function<void()> onMissing);
    bool handleLoadTextureRequest(const std::shared_ptr<LoadTextureRequest>&);
    void createTexture(const std::shared_ptr<LoadTextureRequest>&, Bytes);
    bool handleLoadAudioRequest(const std::shared_ptr<LoadAudioRequest>&);
    void loadClip(const std::shared_ptr<LoadAudioRequest>&, Bytes);

    bool handleSizeMediaRequest(const std::shared_ptr<SizeMediaRequest>&);
    void continueSizing(const std::shared_ptr<SizeMediaRequest>&);
    void startSizing(const std::shared_ptr<SizeMediaRequest>&, const Asset&);

    bool handleDownloadMediaRequest(const std::shared_ptr<DownloadMediaRequest>&);
    void startNormalDownloads(const std::shared_ptr<DownloadMediaRequest>&);
    void continueDownloading(const std::shared_ptr<DownloadMediaRequest>&);
    void startDownload(const std::shared_ptr<DownloadMediaRequest>&, const Asset&, bool isPreferred);
    void completeDownload(const std::shared_ptr<DownloadMediaRequest>&, bool wasPreferred);
    void tellBundle(const Handle<MediaBundle>&, std::function<void(MediaBundle&)>);

    // All of these belong to the services thread.
    std::string experienceQuery;
    std::weak_ptr<Request> currentSizeRequest;
    std::weak_ptr<Request> currentDownloadRequest;
    /// Owns the steps of sizing and downloading, so that a shutdown can forget them.
    Owner mediaWork;
};

} // namespace Kesto::Services
