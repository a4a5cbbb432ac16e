/*
 * Draws one item of the row as two nested spheres: the globe within carries the item's own
 * panorama, and the glass around it that of the stop the user is in. Binding starts both texture
 * loads and unbinding lets go of what they brought. Attaching hides the arrow of the current stop
 * and follows the row's focused index, which decides the arrow's bob and the globe's speed. The
 * row sets size and depth through updateScrollFrame, while update turns the globe frame by frame.
 */
#include "vr/scenelist/SphereItem3D.h"

#include "content/SceneInfo.h"
#include "content/records/Usage.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/AspectFitter.h"
#include "presentation/collection/CollectionAnimator.h"
#include "presentation/widgets/AssetPicture.h"
#include "services/TextureManager.h"

namespace Kesto {

namespace {

// Two neighbours at full size would stand 8 units apart: 160 from centre to centre, less twice 76.
constexpr float radius = 76;
constexpr float deepestRecess = 300;
constexpr float bobHeight = 4;
constexpr float unfocusedArrowAlpha = 0.5f;
// Degrees a second.
constexpr float focusedSpin = 25;
constexpr float restingSpin = 10;

MeshRenderer& addSphere(Node& parent, std::string name, float sphereRadius, const char* shader, int orderOverPanels)
{
    const DrawOrder order{Depth::world, MVC::panelSortingOrder + orderOverPanels};
    return parent.addChild(std::move(name))
        .add<MeshRenderer>(Mesh::sphere(sphereRadius, Mesh::Facing::outward), Material(shader), order);
}

// Null while no scene is current. The pointer leads into the scene itself, so it is used at once
// and not kept.
const QKContent::Stop* currentStop()
{
    const auto& scene = core().globalState.currentScene.value();
    return scene ? &scene->stop : nullptr;
}

} // namespace

void SphereItem3D::buildTemplate()
{
    node().add<AspectFitter>(AspectFitter::Mode::heightControlsWidth);
    // The glass's rim hides the corners of the mesh within.
    panoRenderer = &addSphere(node(), "Globe", radius * 0.98f, "Unlit", 1);
    outerPanoRenderer = &addSphere(node(), "Glass", radius, "Glass", 2);

    Node& labels = box(node(), "Labels");
    canvasGroup = &labels.add<CanvasGroup>();
    title = &label(labels, "Title", Theme::centered(Theme::heading), {Anchor::center, {180, 46}, {0, -102}});
    title->node().localScale = Vec3(1.2f);
    title->shadow = 1;

    // The row sets isTransitioning while it shrinks away, and a press in that time must not
    // activate an item of a closing list.
    const auto choose = [this] {
        if (!animator()->isTransitioning)
            animator()->activateObject(*this);
    };
    const Place place{Anchor::center, Vec2(48), {0, arrowHeight}};
    enterArrow = &MVC::PanelButton::make(labels, "Enter", Icon::chevronUp, place, {*this, choose});
}

void SphereItem3D::bind(const CollectionItem& item)
{
    node().name = item.name;
    title->text = item.name;
    enterArrow->face->color = item.usageRecord && item.usageRecord->wasVisited ? Theme::on : Theme::text;
    canvasGroup->alpha = 0;
    panoRenderer->material.color = Theme::placeholder;

    loadTexture(item.panoramaAssetLowRes, binding, [this](const Ref<Texture>& texture) {
        if (isUsable(texture)) {
            imageTexture = texture;
            panoRenderer->material.mainTexture = texture.value();
            panoRenderer->material.color = Color::white();
        }
        // Outside the check on purpose: with an unusable picture the title and arrow still fade
        // in, beside a globe in the placeholder's colour.
        tween(binding, canvasGroup->alpha, 1, Cadence::normal);
    });
    // A video stop's shell shows the panorama that goes with it: the least of its own media is a film, of which no
    // picture can be made.
    if (const QKContent::Stop* stop = currentStop()) {
        const CollectionItem surroundings(*stop, CollectionItem::UseMedia::yes);
        loadTexture(surroundings.panoramaAssetLowRes, binding, [this](const Ref<Texture>& texture) {
            outerPanoTexture = texture;
            outerPanoRenderer->material.setTexture("_PanoTexture", texture.value());
        });
    }
}

// The materials give up the textures before the references to them are released, so that neither
// sphere is left with a picture it no longer holds.
void SphereItem3D::unbind()
{
    panoRenderer->material.mainTexture.reset();
    outerPanoRenderer->material.setTexture("_PanoTexture", nullptr);
    imageTexture.release();
    outerPanoTexture.release();
}

void SphereItem3D::attach()
{
    const QKContent::Stop* stop = currentStop();
    enterArrow->node().setActive(!stop || stop->id != collectionItem()->id);
    animator()->dataSource().currentIndex.initObserver(binding, [this](int index) { handleFocusChange(index); });
}

// The bob loops forever, so it has to be killed before anything else, or an arrow that lost the
// focus would go on moving. The height returns to 0 because the kill may come at any point of the
// swing.
void SphereItem3D::handleFocusChange(int focusedIndex)
{
    isFocused = focusedIndex == collectionItem()->index;
    CanvasGroup& arrow = *enterArrow->group;
    float& height = arrow.node().localPosition.y;
    killTweens(arrow);
    height = 0;
    fadeTo(arrow, isFocused ? 1 : unfocusedArrowAlpha, Cadence::quick);
    if (isFocused)
        tween(arrow, height, bobHeight, Cadence::longer)
            .ease(Ease::inOutSine)
            .loops(Tween::forever, Loop::backAndForth);
}

// A sample of 1 is the row's centre. At 0.58 a sphere stands 0.42 * 300 = 126 units back with its
// title in full; at 0.38 it stands 186 back and the title is gone.
void SphereItem3D::updateScrollFrame(float sample)
{
    node().localScale = Vec3(sample);
    node().localPosition.z = (1 - sample) * deepestRecess;
    // Beyond the nearest neighbours a title would be too small to read.
    title->color.a = glm::smoothstep(0.42f, 0.56f, sample);
}

// A focused globe turns once in 14.4 seconds, a resting one in 36. Normalizing each time keeps
// rounding errors from adding up in a rotation that builds on its last value.
void SphereItem3D::update()
{
    Quat& rotation = panoRenderer->node().localRotation;
    rotation =
        glm::normalize(rotation * fromEuler({0, engine().time.delta * (isFocused ? focusedSpin : restingSpin), 0}));
}

} // namespace Kesto
