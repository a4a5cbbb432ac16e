#pragma once

#include "cache/AssetIdentifier.h"
#include "support/SampleHarness.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {

using Lines = std::vector<std::string>;

class ServicesTest : public ::testing::Test, public SampleHarness {
protected:
    ServicesTest() { connect(); }

    HttpCommand get(const std::string& path) const { return {HttpCommand::Verb::get, server.url(path)}; }

    /// A new identifier for what the server has at `path`, cached under Inst/i1.
    std::shared_ptr<AssetIdentifier> assetAt(
        const std::string& path, const std::string& filename, AssetType type = AssetType::image) const
    {
        return std::make_shared<AssetIdentifier>(get(path), filename, type, AssetPath::forInstitution(1));
    }

    /// The same for a picture that is stored always, as a cover is.
    std::shared_ptr<AssetIdentifier> coverAt(const std::string& path, const std::string& filename) const
    {
        return std::make_shared<AssetIdentifier>(
            get(path), filename, AssetType::image, AssetPath::forInstitution(1), AssetQuality::high, true);
    }

    void waitForRequests(const std::string& path, std::size_t count = 1)
    {
        ASSERT_TRUE(waitUntil([&] { return server.requests(path).size() >= count; })) << path;
    }

    template<typename Request>
    static std::string errorOf(const std::shared_ptr<Request>& request)
    {
        return toText(request->error);
    }
};

} // namespace Kesto::Testing
