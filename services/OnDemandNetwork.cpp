/*
 * Creates the manager on first dereference, parented to the owner, and reuses it afterwards.
 */
#include "OnDemandNetwork.h"

#include <QNetworkAccessManager>

namespace egd {

QNetworkAccessManager* OnDemandNetwork::operator->() {
    if (!m_manager)
        m_manager = new QNetworkAccessManager(m_owner);
    return m_manager;
}

} // namespace egd
