#pragma once

#include "engine/ports/WebViews.h"
#include "host/web/Channel.h"

#include <vector>

namespace Kesto::Host {

/// The app's end of a viewer process, which ends by itself once this has gone.
class RemotePage final : public WebPage {
public:
    /// Takes over both descriptors.
    RemotePage(int socket, int pictureFile);

    State state() const override { return currentState; }
    const std::string& address() const override { return currentAddress; }
    std::shared_ptr<Texture> picture() const override { return texture; }

    void resize(Vec2 size, float zoom) override;
    void click(Vec2 point) override;
    void scroll(Vec2 point, Vec2 distance) override;
    void pressKey(Key, bool withShift) override;
    void type(const std::string& text) override;
    void goBack() override;

    void update();

private:
    void handle(const Packet&);
    void takePicture(Vec2 size);

    Channel channel;
    Descriptor pictureFile;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<std::vector<std::uint8_t>> pixels;
    State currentState = State::loading;
    std::string currentAddress;
    bool hasStarted = false;
};

} // namespace Kesto::Host
