// Set once the player has begun entering a colour in the colour editor; the
// shutdown then asks whether to save the colour scheme. Cleared at start-up.
#pragma once

extern bool ColoursChanged;
