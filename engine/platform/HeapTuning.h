#pragma once

namespace engine {

// How the C library's allocator gives memory back. By default it raises the size from which a
// block gets a mapping of its own each time such a block is freed, up to 32 MB: once the menu's
// song is let go, every later picture, texture and song lands in the shared heap, which only
// shrinks from its top, so what a run frees stays resident. A fixed size keeps large blocks in
// mappings of their own, given back the moment they are freed. It is 512 KB rather than the
// allocator's first 128 KB: many of the labels' pictures and textures lie between the two, and a
// fresh mapping for each is faulted in page by page (the frame the menu takes over had about 600
// faults fewer, for 0.1 to 0.4 MB more peak); songs and backdrops stay apart.
class HeapTuning {
public:
    static constexpr int kOwnMappingFrom = 512 * 1024; // bytes
    // Call before the window opens: the graphics driver allocates as soon as it starts.
    static void KeepLargeBlocksApart();

    // Gives the whole free pages inside the allocator's heaps back to the system; they stay
    // free there. A run's short-lived blocks (labels that change, their textures) leave holes
    // below blocks that live on, which the heap otherwise keeps resident: 4 to 5 MB over a minute.
    // Under a millisecond; the window's loop does it every few seconds, in a frame's idle time.
    static void GiveBackFree();
    static constexpr double kGiveBackEverySeconds = 5.0;
    // The idle time a frame must have left for it, in seconds.
    static constexpr double kGiveBackRoom = 0.003;
};

} // namespace engine
