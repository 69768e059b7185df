#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QVariantMap>

// The properties the kit's own classes of `object` declare, by name, with
// their values; Qt's own are left to Qt. Header only: the form tests that
// reach the kit through Designer's plugin alone link nothing of Quorvane.
inline QVariantMap kitProperties(const QObject *object)
{
    QVariantMap properties;
    for (const QMetaObject *mo = object->metaObject(); mo && !QByteArray(mo->className()).startsWith('Q');
         mo = mo->superClass()) {
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
            properties.insert(QString::fromLatin1(mo->property(i).name()), mo->property(i).read(object));
    }
    return properties;
}
