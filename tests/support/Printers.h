// Lets GoogleTest show Qt's values in a failure.
#pragma once

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>
#include <QUrl>
#include <QVariant>

#include <ostream>

// Defines a PrintTo overload for each listed Qt type, in the global namespace where those types
// live, because GoogleTest finds PrintTo by argument-dependent lookup.
#define TAMBERU_PRINT_WITH_QDEBUG(Type)                                                                                \
    inline void PrintTo(const Type &value, std::ostream *out)                                                          \
    {                                                                                                                  \
        *out << QDebug::toString(value).toStdString();                                                                 \
    }

// Without an overload, GoogleTest would print a QByteArray or QString as a container, element by
// element; QDebug gives one quoted text with special characters escaped.
TAMBERU_PRINT_WITH_QDEBUG(QByteArray)
TAMBERU_PRINT_WITH_QDEBUG(QDateTime)
TAMBERU_PRINT_WITH_QDEBUG(QJsonArray)
TAMBERU_PRINT_WITH_QDEBUG(QJsonObject)
TAMBERU_PRINT_WITH_QDEBUG(QJsonValue)
TAMBERU_PRINT_WITH_QDEBUG(QRectF)
TAMBERU_PRINT_WITH_QDEBUG(QSize)
TAMBERU_PRINT_WITH_QDEBUG(QSizeF)
TAMBERU_PRINT_WITH_QDEBUG(QString)
TAMBERU_PRINT_WITH_QDEBUG(QUrl)
TAMBERU_PRINT_WITH_QDEBUG(QVariant)

#undef TAMBERU_PRINT_WITH_QDEBUG
