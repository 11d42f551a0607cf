#include "game/maze/EnemyController.h"
#include "game/maze/HazardTemplates.h"
#include "tests/game/maze/MazeSceneFixture.h"

// A bat passing right beside the pig must not hide an open side from the pig's arrows.
TEST_F(MazeSceneFixture, ABatBesideThePigLeavesItsSideOpen) {
    OpenLevel("Classic", 1);
    WaitForPig();
    GameplayManager& manager = Manager();
    ASSERT_TRUE(manager.canMoveDown) << "level 1 starts with the way down open";
    const Vector3 pig = manager.playerGO->transform().position();
    GameObject& bat = HazardTemplates::BuildEnemy(EnemyData{GridCell{0, 1}}, nullptr);
    bat.GetComponent<EnemyController>()->SetEnabled(false);
    bat.transform().SetPosition(pig + Vector3(0.0F, -0.7F, 0.0F));
    manager.GetAvailableDirections();
    EXPECT_TRUE(manager.canMoveDown);
}
