#pragma once

#include "engine/scene/MonoBehaviour.h"

// Gives a button its click: the sound plays when the pointer is released over it.
class SoundOnButton : public engine::MonoBehaviour {
public:
    void OnPointerUp();
};
