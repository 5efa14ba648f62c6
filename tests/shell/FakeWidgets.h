#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <type_traits>
#include <vector>

// Widgets the fakes make; the main window may have taken some of them over
// (a window deletes its children), so each is deleted only while it lives.
class FakeWidgets
{
public:
    ~FakeWidgets()
    {
        for (const QPointer<QObject>& object : m_objects)
            delete object.data();
    }

    template <typename T>
    T* make(QSize size = QSize(100, 30))
    {
        T* object = new T;
        if constexpr (std::is_base_of_v<QWidget, T>)
            object->resize(size);
        m_objects.emplace_back(object);
        return object;
    }
    // A popover: a window of its own.
    QWidget* popover()
    {
        QWidget* window = make<QWidget>(QSize(200, 120));
        window->setWindowFlag(Qt::Tool);
        return window;
    }

private:
    std::vector<QPointer<QObject>> m_objects;
};
