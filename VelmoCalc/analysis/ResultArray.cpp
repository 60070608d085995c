#include "VelmoCalc/analysis/ResultArray.h"

#include "VelmoCalc/analysis/OwnedArrays.h"

namespace result_array
{
// The smallest archive of one record: its version int.
constexpr ULONGLONG kMinRecordBytes = 4;
constexpr LONGLONG kMaxRecords = 1000000;

template <class T>
void ResizeRecords(std::vector<T*>& arr, long n, std::vector<T*>* pSpare = nullptr)
{
	if (n < 0)
		return;
	// A record set aside is emptied and used again: the same values as a
	// new one.
	while ((long)arr.size() < n && pSpare != nullptr && !pSpare->empty())
	{
		T* p = pSpare->back();
		pSpare->pop_back();
		p->ClearData();
		arr.push_back(p);
	}
	owned_arrays::Resize(arr, n);
}

void SerializeVector(CArchive& ar, CVector& v)
{
	if (ar.IsStoring())
		ar << v.x << v.y << v.z;
	else
		ar >> v.x >> v.y >> v.z;
}

// The version int in front of a record: nStored stored, or the one read.
int SerializeVersion(CArchive& ar, int nStored)
{
	int nVersion = nStored;
	if (ar.IsStoring())
		ar << nVersion;
	else
		ar >> nVersion;
	return nVersion;
}
}  // namespace result_array

void CElementResult::ClearData()
{
	for (auto& slot : m_dValue)
		for (auto& comp : slot)
			for (double& d : comp)
				d = 0.0;
}

// The values are never archived: the record is rebuilt from the models.
void CElementResult::Serialize(CArchive& ar)
{
	result_array::SerializeVersion(ar, 0);
}

void CJointResult::ClearData()
{
	for (auto& slot : m_vValue)
		for (CVector& v : slot)
			v = CVector();
}

void CJointResult::Serialize(CArchive& ar)
{
	const int nVersion = result_array::SerializeVersion(ar, kVersion);
	for (int v = 0; v < kVector; ++v)
	{
		result_array::SerializeVector(ar, m_vValue[0][v]);
		// Slots 1 and 2 (the extra pre-composite cases) came with version 1.
		if (nVersion > 0)
		{
			result_array::SerializeVector(ar, m_vValue[1][v]);
			result_array::SerializeVector(ar, m_vValue[2][v]);
		}
		for (int s = 3; s < kSlot; ++s)
			result_array::SerializeVector(ar, m_vValue[s][v]);
	}
}

CResultArray::~CResultArray()
{
	MakeElementResult(0);
	MakeJointResult(0);
	result_array::ResizeRecords(m_arrSpareElement, 0);
	result_array::ResizeRecords(m_arrSpareJoint, 0);
}

void CResultArray::MakeElementResult(long n)
{
	result_array::ResizeRecords(m_arrElementResult, n, &m_arrSpareElement);
}

void CResultArray::MakeJointResult(long n) { result_array::ResizeRecords(m_arrJointResult, n, &m_arrSpareJoint); }

void CResultArray::SetRecordsAside()
{
	m_arrSpareElement.insert(m_arrSpareElement.end(), m_arrElementResult.begin(), m_arrElementResult.end());
	m_arrSpareJoint.insert(m_arrSpareJoint.end(), m_arrJointResult.begin(), m_arrJointResult.end());
	m_arrElementResult.clear();
	m_arrJointResult.clear();
}

void CResultArray::Serialize(CArchive& ar)
{
	result_array::SerializeVersion(ar, 0);
	owned_arrays::Serialize(ar, m_arrElementResult, result_array::kMaxRecords, result_array::kMinRecordBytes);
	owned_arrays::Serialize(ar, m_arrJointResult, result_array::kMaxRecords, result_array::kMinRecordBytes);
}
