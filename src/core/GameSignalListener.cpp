/*
 * Defines the interface's virtual destructor, so deleting through a base pointer is well defined.
 */
#include "core/GameSignalListener.h"

GameSignalListener::~GameSignalListener() = default;
