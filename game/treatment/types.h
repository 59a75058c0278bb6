/*
 * Declares the registration of the treatment's types, which RegisterGameTypes calls.
 */
#pragma once

void RegisterTreatmentTypes();
