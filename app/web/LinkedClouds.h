#pragma once
// The cloud library is linked into the browser build: its entry points go to the cloud bridge directly.

// Hands the linked library to the cloud bridge when the page's WebGL2 context can draw into the cloud
// texture (a half-float render target, which WebGL2 draws into only with EXT_color_buffer_float);
// otherwise the game runs without clouds, with one log line. Needs the game's context current; call it
// before the scene that holds the clouds starts.
void LinkCloudLibrary();
