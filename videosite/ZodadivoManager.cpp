#include "videosite/ZodadivoManager.h"

int ZodadivoManager::fansCount = 0;
int ZodadivoManager::days = 0;
int ZodadivoManager::incomeSoFar = 0;

void ZodadivoManager::ChooseRawVideo(int rawVideoID) { chosenRawVideoID = rawVideoID; }
