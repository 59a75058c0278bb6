/*
 * Declares the call that registers the VIP types and level states.
 */
#pragma once

void RegisterVipTypes();
