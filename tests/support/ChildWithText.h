#pragma once

#include <QObject>
#include <QString>

// The first control of kind T within `parent` that shows `text`, or none.
template <class T>
T* childWithText(const QObject* parent, const QString& text)
{
    for (T* child : parent->findChildren<T*>()) {
        if (child->text() == text)
            return child;
    }
    return nullptr;
}
