#pragma once
// Answers a modal window from a test: runs `act` on the next modal window once it is up; a
// window that never comes fails the test instead of hanging it.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void whenModalAppears(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto remaining = std::make_shared<int>(500);
    QObject::connect(poll, &QTimer::timeout, [poll, remaining, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            act(modal);
        } else if (--*remaining == 0) {
            poll->deleteLater();
            ADD_FAILURE() << "no dialog appeared";
        }
    });
    poll->start(10);
}
