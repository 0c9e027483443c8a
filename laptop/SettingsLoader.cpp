/*
 * Loads the saved settings and puts them in force at Start.
 */
#include "laptop/SettingsLoader.h"

#include "laptop/SettingsFile.h"

void SettingsLoader::Start() { SettingsFile::Apply(SettingsFile::Read()); }
