// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Stands in for a screen reader listening to one object. Qt drops every
// accessibility event until a reader attaches; this makes the platform's
// accessibility active, as an attaching reader does, and keeps what the
// reader would read on hearing that the object's name changed.
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class ReaderStandIn
{
public:
    explicit ReaderStandIn(QObject *watched) : FWatched(watched)
    {
        current() = this;
        QAccessible::installUpdateHandler(&hear);
        if (QPlatformAccessibility *accessibility = platformAccessibility())
            accessibility->setActive(true);
    }
    ~ReaderStandIn()
    {
        if (QPlatformAccessibility *accessibility = platformAccessibility())
            accessibility->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        current() = nullptr;
    }
    ReaderStandIn(const ReaderStandIn &) = delete;
    ReaderStandIn &operator=(const ReaderStandIn &) = delete;

    bool listening() const { return QAccessible::isActive(); }
    // Each name change announced, with the name read at that moment.
    QStringList namesAnnounced() const { return FNames; }

private:
    static QPlatformAccessibility *platformAccessibility()
    {
        QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    static ReaderStandIn *&current()
    {
        static ReaderStandIn *reader = nullptr;
        return reader;
    }
    static void hear(QAccessibleEvent *event)
    {
        ReaderStandIn *reader = current();
        if (reader && event->object() == reader->FWatched
            && event->type() == QAccessible::NameChanged) {
            reader->FNames << event->accessibleInterface()->text(QAccessible::Name);
        }
    }

    QObject *FWatched;
    QStringList FNames;
};
