#pragma once

#include <cstddef>

// Asks the system to back the memory of a large buffer that is about to be written with huge
// pages where it can (transparent huge pages, when the system leaves them to the program). A
// picture of 1200 x 800 is about a thousand small pages, each a fault on its first write, and on
// a virtual machine a fault costs far more than writing the page; a huge page is one fault. Only
// whole small pages inside the buffer are advised; nothing changes where the system says no.
void adviseHugePages(void* data, std::size_t size);
