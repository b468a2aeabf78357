#pragma once
#include "game/core/MonoSingleton.h"

// Reminder notifications while the game is in the background.
// Grows with the run: for now it offers the registration the game controller makes.
class PushNotification : public MonoSingleton<PushNotification> {
public:
    bool OnScene = false;

    void Add() { OnScene = true; }
};
