/*
 * Shares the picture numbers out among a few threads by a fixed stride, so the workers need no
 * common counter.
 */
#include "shell/PictureWarmUp.h"

#include "ResourceTable.h"

#include <algorithm>

PictureWarmUp::PictureWarmUp (int numPictures)
{
    const auto count = (int) std::clamp (std::thread::hardware_concurrency(), 2u, 8u);

    for (int w = 0; w < count; ++w)
        workers.emplace_back ([w, count, numPictures]
        {
            // With four workers, w = 1 decodes pictures 2, 6, 10 and so on.
            for (int index = 1 + w; index <= numPictures; index += count)
                ResourceTable::getImage (index);
        });
}

PictureWarmUp::~PictureWarmUp()
{
    waitUntilDone();
}

void PictureWarmUp::waitUntilDone()
{
    for (auto& worker : workers)
        if (worker.joinable())
            worker.join();
}
