/*
 * Times two things on a browser whose search reply has been stretched to 1,000 institutions:
 * typing into the search field and scrolling the list. LongBrowser does the setup that both share:
 * it edits the reply before the app starts, waits for the browser, and then keeps its components
 * at hand. Each measurement builds its own LongBrowser, so neither typed text nor a scroll
 * position carries over.
 */
#include "engine/render/SceneRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "phone/browser/InstitutionBrowserView.h"
#include "support/Figure.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Kesto::Bench {

namespace {

constexpr int institutionCount = 1000;

/// The app's browser over the sample's institutions, repeated.
struct LongBrowser : Testing::Journey {
    LongBrowser()
    {
        server.editSearch([](nlohmann::json& reply) {
            auto& results = reply["data"]["results"];
            // The list grows while it is read, so the loop runs on into its own copies. With 3
            // results, i = 3 copies the entry that i = 0 appended. The reply needs at least one
            // result to start from.
            for (std::size_t i = 0; results.size() < institutionCount; ++i) {
                auto entry = results[i];
                entry["inst_id"] = 1000 + i;
                // A copy's covers get addresses other than its source's. With 3 results, entry 3
                // ends in one added zero and entry 6, a copy of entry 3, in two.
                for (const char* cover : {"profile_image", "profile_image_highres"})
                    entry[cover] = entry[cover].get<std::string>() + "0";
                results.push_back(entry);
            }
        });
        start({.deployment = Sample::Deployment::multiInstitution});
        waitFor(MVC::UIType::institutionBrowser);
        widgets = root().getInChildren<MVC::InstitutionBrowserView>()->components;
        engine.renderer().drawsEveryFrame = true;
        play(2);
    }

    MVC::InstitutionBrowserView::Components widgets;
};

double slowestKeystroke()
{
    LongBrowser browser;
    browser.tap("Header/Search");
    std::chrono::duration<double, std::milli> slowest{};
    std::string text;
    for (const char letter : std::string_view("northwistle univresity")) {
        const auto start = std::chrono::steady_clock::now();
        browser.widgets.searchField->setText(text += letter);
        // The clock covers the setText call alone. The frames that follow run after it has been
        // read.
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
        browser.frames(6);
    }
    return slowest.count();
}

/// In units a second. An unchanged frame is not drawn at all, so the still list creeps.
Timed scrollingAt(float speed)
{
    return [speed](benchmark::State& state) {
        LongBrowser browser;
        ScrollView& scroll = browser.widgets.recyclingList->scrollView();
        for (auto _ : state) {
            // The remainder wraps the list to its start: at 3000 units a second and a delta of
            // 0.02 s, position 990 of 1000 goes to 50. A maxPosition of zero would give NaN.
            scroll.scrollTo(std::fmod(scroll.position() + speed * browser.engine.time.delta, scroll.maxPosition()));
            browser.frames();
        }
    };
}

const Figure keystroke("Keystroke over 1,000 institutions", slowestKeystroke, "ms", atMost(16));
const Figure fling(
    "Fling through 1,000 institutions", scrollingAt(3000), {"the still list", scrollingAt(1)}, atMost(2));

} // namespace

} // namespace Kesto::Bench
