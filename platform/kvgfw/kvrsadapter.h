#pragma once

#include "kvgfwexport.h"

#include <QString>

/**
 * The host's resource service: turns the name of an image the host ships into a path that
 * QPixmap and QIcon can load. Shared object with getObject() / releaseObject().
 */
class KVGFW_EXPORT KvRsAdapter
{
public:
    /// Image kind of the pictures (PNG and SVG) the host ships.
    static constexpr int ImageKindPicture = 2;

    /// The shared service; null while the service is made unavailable (setAvailable).
    static KvRsAdapter *getObject();
    static void releaseObject(KvRsAdapter *adapter);
    /// Control for the panel program and tests: false makes getObject() hand out no service.
    static void setAvailable(bool available);

    /// Path of image @p name of @p kind; result 0, or -1 (path empty) for an unknown image.
    long getImagePath(const QString &name, int kind, QString &rPath) const;

private:
    KvRsAdapter() = default;
    ~KvRsAdapter() = default;
};
