#pragma once

namespace game {

class GameRoot;

/// The banner, and the advert offer of the main map.
class Adverts {
public:
    explicit Adverts(GameRoot& root) : root_(root) {}

    /// At launch: starts the service and asks for the banner and a video.
    void start();
    void bannerShow();
    void bannerHide();
    /// Shows or hides the offer while the main map is up.
    void adVerCheck();

private:
    GameRoot& root_;
};

} // namespace game
