#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/payloadTypes.h"

// The boxed arguments of one notification, in the sender's order. Each name fixes its own payload.
using NotificationArgs = std::vector<std::any>;
// A callback a sender may attach; the bus itself never calls it.
using NotificationCallback = std::function<void(const std::any &)>;

// One notification as the bus hands it to its observers: the name, the arguments (absent when the
// sender passed none), and an optional sender and callback that the bus carries but never reads.
class NotificationData {
public:
    explicit NotificationData(std::string name);
    NotificationData(std::string name, std::optional<NotificationArgs> data);
    NotificationData(std::string name, std::optional<NotificationArgs> data, std::any sender);
    NotificationData(std::string name, std::optional<NotificationArgs> data, NotificationCallback callBack);
    NotificationData(std::string name, std::optional<NotificationArgs> data, std::any sender,
                     NotificationCallback callBack);

    const std::string &Name() const { return m_name; }
    const std::any &Sender() const { return m_sender; }
    const NotificationCallback &Callback() const { return m_callBack; }
    const std::optional<NotificationArgs> &Data() const { return m_data; }
    void SetData(std::optional<NotificationArgs> data) { m_data = std::move(data); }

    // The argument at index as T; null when it is missing or of another type, so that a handler
    // can skip a payload that does not fit instead of failing inside the sender's call.
    template <class T>
    const T *Arg(size_t index) const {
        if (!m_data || index >= m_data->size())
            return nullptr;
        return std::any_cast<T>(&(*m_data)[index]);
    }

    // The typed reader of the handlers: the argument at index as T (one of the payload kinds of
    // payloadTypes.h). A missing or mistyped argument logs one line with the name, the index and
    // the expected type, and gives null: the handler skips the notification.
    template <class T>
    const T *Read(size_t index) const {
        if (const T *value = Arg<T>(index))
            return value;
        LogMisfit(index, payload::TypeName(PayloadTypeOf<T>::value));
        return nullptr;
    }
    // An optional trailing argument: fallback when the payload ends before index; a mistyped
    // one logs as Read does and gives none.
    template <class T>
    std::optional<T> ReadOr(size_t index, T fallback) const {
        if (!m_data || index >= m_data->size())
            return fallback;
        if (const T *value = Read<T>(index))
            return *value;
        return std::nullopt;
    }
    // An object reference (boxed with BoxObject) of class T; typeName names T in the log line.
    template <class T>
    T *ReadObject(size_t index, std::string_view typeName) const {
        const auto *box = Arg<engine::Component *>(index);
        if (T *object = box ? dynamic_cast<T *>(*box) : nullptr)
            return object;
        LogMisfit(index, typeName);
        return nullptr;
    }
    // Logs "<name>: argument <index> is <what it holds>, expected <expected>" ("is missing" past
    // the end of the payload).
    void LogMisfit(size_t index, std::string_view expected) const;

    bool IsDataNullOrEmpty() const { return !m_data || m_data->empty(); }
    // "Notification Name: <name>\nData:<arguments>\nSender:<sender>", "null" for what is missing.
    std::string ToString() const;

private:
    std::string m_name;
    std::optional<NotificationArgs> m_data;
    std::any m_sender;
    NotificationCallback m_callBack;
};
