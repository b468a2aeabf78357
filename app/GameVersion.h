#pragma once

// The game's version and the commit it was built from, as recordings are stamped with it.
const char* GameVersion();
