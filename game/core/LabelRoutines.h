#pragma once
#include "engine/scene/MonoBehaviour.h"

// Runs the counting routines of one label, so a new count can stop the one before.
class LabelRoutines : public engine::MonoBehaviour { };
