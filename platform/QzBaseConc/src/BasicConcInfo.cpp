#include <QzBaseConc/BasicConcInfo.h>

CBasicConcInfo::CBasicConcInfo() : CBasicConcInfo(kDefaultInit) {}

CBasicConcInfo::CBasicConcInfo(int nInit) : m_nInit(nInit) {}

CBasicConcInfo::~CBasicConcInfo() {}
