#pragma once

namespace Kesto::MVC {

/// The data behind a controller and its view, shared by whoever made it and whoever shows it.
class Model {
public:
    virtual ~Model() = default;
};

} // namespace Kesto::MVC
