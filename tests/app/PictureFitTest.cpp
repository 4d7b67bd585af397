// The game's 640 by 480 picture in windows of every size.
#include "app/PictureFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FitCase {
    std::string name;
    sf::Vector2u window;
    Settings::Scaling scaling;
    sf::Vector2f scale;
    sf::Vector2f position;
    bool smooth;
};

TEST(PictureFit, CrispScalesByWholeNumbersWithBarsAndStretchFills) {
    const auto crisp = Settings::Scaling::Crisp;
    const auto stretch = Settings::Scaling::Stretch;
    // Crisp takes the largest whole factor that fits both ways and halves the space left over for
    // the bars. A 1920 by 1080 window allows 3 across and 2.25 down, so the factor is 2, the
    // picture 1280 by 960 and the bars 320 and 60. At 1283 by 961 the halves are 1.5 and 0.5,
    // which drop to 1 and 0.
    const std::vector<FitCase> cases = {
        {"its own size", {640, 480}, crisp, {1.f, 1.f}, {0.f, 0.f}, false},
        {"a little larger", {1024, 768}, crisp, {1.f, 1.f}, {192.f, 144.f}, false},
        {"twice as large", {1280, 960}, crisp, {2.f, 2.f}, {0.f, 0.f}, false},
        {"a wide screen", {1920, 1080}, crisp, {2.f, 2.f}, {320.f, 60.f}, false},
        {"an odd margin stays on whole pixels", {1283, 961}, crisp, {2.f, 2.f}, {1.f, 0.f}, false},
        {"smaller: scaled down smoothly", {320, 480}, crisp, {0.5f, 0.5f}, {0.f, 120.f}, true},
        {"stretched", {1920, 1080}, stretch, {3.f, 2.25f}, {0.f, 0.f}, false},
    };
    for (const FitCase& fitCase : cases) {
        const PictureFit fit = PictureFit::fit(fitCase.window, {640, 480}, fitCase.scaling);
        // Exact comparison of floats works here because 0.5, 2.25 and the whole numbers have exact
        // binary forms.
        EXPECT_EQ(fit.scale, fitCase.scale) << fitCase.name;
        EXPECT_EQ(fit.position, fitCase.position) << fitCase.name;
        EXPECT_EQ(fit.smooth, fitCase.smooth) << fitCase.name;
    }
}

} // namespace
