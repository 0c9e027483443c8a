// The day change: sleep and fainting call the site's manager (through DayChange), which shows the HUD's
// next-day panel.
#include "scene/GameScene.h"
#include "scene/NeededPart.h"
#include "videosite/ZodadivoManager.h"

void WireDayChange(engine::Scene& scene, const HudParts& hud) {
    ZodadivoManager* site =
        Needed(scene.FindObjectOfType<ZodadivoManager>(), "the scene", "ZodadivoManager", "the day change");
    if (!site) return;
    site->nextDayPanel = Needed(hud.nextDayPanel, "HUDCanvas", "NextDayPanel", "the day change");
    site->nightSummaryText =
        Needed(hud.nightSummaryText, "HUDCanvas", "NextDayPanel/NightText", "the day change");
}
