// The replay's last line names the scene it ended on: a won run's picture
// must be told from a lost one's, or a replay could not prove its victory.
#include "app/RunSummary.h"
#include "core/TextureId.h"
#include "scenes/SceneManagerGameOver.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

namespace {

class RunSummaryScene : public ScriptedGame {};

TEST_F(RunSummaryScene, NamesTheVictoryPictureApartFromTheGameOver) {
    struct Case {
        int picture;
        const char* name;
    };
    for (const Case& c :
         {Case{TextureId::GameOver, "game-over"}, Case{TextureId::Victory, "victory"}}) {
        SceneManagerGameOver ending(&target, 640, 480, c.picture);
        EXPECT_EQ(RunSummary::describeScene(&ending), c.name);
    }
    EXPECT_EQ(RunSummary::describeScene(nullptr), "none");
}

} // namespace
