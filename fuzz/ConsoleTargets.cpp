// Console lines from outside: on an empty scene (the parser and every command's dispatch, cheaply), and as a
// script on the real game scene, headless, as --script runs it.
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/GameRun.h"
#include "fuzz/GameStatics.h"

void FuzzConsoleLines(std::string_view input) {
    fuzz::ResetGameStatics();
    fuzz::FreshFolder();
    fuzz::GameRun run([](engine::Scene&) {}, 600);
    run.RunLines(input);
}

void FuzzGameScript(std::string_view input) {
    fuzz::ResetGameStatics();
    fuzz::FreshFolder();
    fuzz::GameRun run([](engine::Scene& scene) { BuildGameScene(scene, fuzz::GameRun::GameSceneOptions()); },
                      240);
    run.RunLines(input);
}
