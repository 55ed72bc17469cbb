#pragma once
// How the process takes memory from the system and gives it back.

namespace platform {

// Keeps blocks of up to 32 MiB, and up to 256 MiB freed at the top of the
// heap, for reuse instead of handing them back to the system at once. A
// field of megabytes is stored at every keystroke into new buffers of its
// size while the old ones are freed; memory given back and taken again
// comes as fresh pages, which the system has to clear one by one, and that
// cost several times what copying the text does. Called once at start-up.
void reuseFreedMemory();

} // namespace platform
