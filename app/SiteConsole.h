#pragma once
// The video site's section of the dump: `site` (`name`, `days`, `fans`, `incomeSoFar`, `videoID`,
// `chosenRawVideoID`, `chosenCover`, `infoPanel` with `active` and `text`, `namePanel`, `uploadList`,
// `chosenCoverPicture`, `home` with the labels as shown, `management` and `videoPage` with their entries and
// labels as shown, `videos` with their figures); left out while the scene has no site (see docs/console.md).
#include "platform/console/Console.h"

void AddSiteConsole(engine::Console& console, engine::Application& app);
