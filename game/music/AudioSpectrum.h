#pragma once

#include "engine/scene/MonoBehaviour.h"

// Kept on the spectrum object of the scene; it has no data and does nothing.
class AudioSpectrum : public engine::MonoBehaviour { };
