#pragma once

#include "presentation/Controller.h"

#include <vector>

namespace QKContent {
class HotspotParent;
class PositionalMediaParent;
} // namespace QKContent

// The three children of a stop's controller. Each loads the stop's elements of one kind, in the content's order; one
// that cannot be shown is left out with a warning.
namespace Kesto::MVC {

class HotspotModel;
class PositionalMediaModel;
class TriggerModel;

struct HotspotParentModel : Model {
    explicit HotspotParentModel(const QKContent::HotspotParent&);

    std::vector<std::shared_ptr<HotspotModel>> hotspotModels;
};

class HotspotParentView final : public View<HotspotParentModel> {};

class HotspotParentController final : public Controller<HotspotParentModel, HotspotParentView> {
    void initSelf() override;
};

struct PositionalMediaParentModel : Model {
    explicit PositionalMediaParentModel(const QKContent::PositionalMediaParent&);

    std::vector<std::shared_ptr<PositionalMediaModel>> positionalMediaModels;
};

class PositionalMediaParentView final : public View<PositionalMediaParentModel> {};

class PositionalMediaParentController final : public Controller<PositionalMediaParentModel, PositionalMediaParentView> {
    void initSelf() override;
};

struct TriggerParentModel : Model {
    explicit TriggerParentModel(const QKContent::HotspotParent&);

    std::vector<std::shared_ptr<TriggerModel>> triggerModels;
};

class TriggerParentView final : public View<TriggerParentModel> {};

class TriggerParentController final : public Controller<TriggerParentModel, TriggerParentView> {
    void initSelf() override;
};

} // namespace Kesto::MVC
