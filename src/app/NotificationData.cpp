/*
 * Builds a notification from its parts and puts it into words: ToString for the whole of it,
 * LogMisfit for one argument that a typed reader or the vocabulary's payload check refused.
 */
#include "app/NotificationData.h"

#include "core/boxed.h"
#include "engine/core/Log.h"

NotificationData::NotificationData(std::string name) : m_name(std::move(name)) {}

NotificationData::NotificationData(std::string name, std::optional<NotificationArgs> data)
    : m_name(std::move(name)), m_data(std::move(data)) {}

NotificationData::NotificationData(std::string name, std::optional<NotificationArgs> data, std::any sender)
    : m_name(std::move(name)), m_data(std::move(data)), m_sender(std::move(sender)) {}

NotificationData::NotificationData(std::string name, std::optional<NotificationArgs> data,
                                   NotificationCallback callBack)
    : m_name(std::move(name)), m_data(std::move(data)), m_callBack(std::move(callBack)) {}

NotificationData::NotificationData(std::string name, std::optional<NotificationArgs> data, std::any sender,
                                   NotificationCallback callBack)
    : m_name(std::move(name)), m_data(std::move(data)), m_sender(std::move(sender)),
      m_callBack(std::move(callBack)) {}

std::string NotificationData::ToString() const {
    std::string data = "null";
    // An absent payload prints as null and an empty one as [], so the text keeps the two apart;
    // two arguments a and b print as [a, b].
    if (m_data) {
        data = "[";
        for (size_t i = 0; i < m_data->size(); ++i)
            data += (i ? ", " : "") + BoxedToString((*m_data)[i]);
        data += "]";
    }
    return "Notification Name: " + m_name + "\nData:" + data + "\nSender:" + BoxedToString(m_sender);
}

void NotificationData::LogMisfit(size_t index, std::string_view expected) const {
    // Stays "missing" when there is no payload or index lies past its end. Indexes count from 0,
    // so a payload of two arguments reports argument 2 as missing.
    std::string held = "missing";
    if (m_data && index < m_data->size())
        held = std::string(payload::HeldTypeName((*m_data)[index]));
    engine::Log::Error(m_name + ": argument " + std::to_string(index) + " is " + held + ", expected " +
                       std::string(expected));
}
