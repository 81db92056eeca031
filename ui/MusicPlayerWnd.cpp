/*
 * Wraps one CMusicStream and lets every playback command reach it only while a file is open. After
 * a failed Open or a Close, commands do nothing and the position and length read as 0. The default
 * constructor plays through the mixer stream.
 */
#include "ui/MusicPlayerWnd.h"

#include <algorithm>

CMusicPlayerWnd::CMusicPlayerWnd() : CMusicPlayerWnd(CreateMixerMusicStream()) {}

CMusicPlayerWnd::CMusicPlayerWnd(std::unique_ptr<CMusicStream> stream) : m_stream(std::move(stream))
{
}

CMusicPlayerWnd::~CMusicPlayerWnd()
{
    // Closing here releases the stream's file before the stream itself is destroyed.
    Close();
    m_fileName.clear();
}

void CMusicPlayerWnd::Open()
{
    // Close first, so a failed Open leaves m_open false rather than the previous file open.
    Close();
    m_canPlay = false;
    m_lastError.clear();
    if (m_fileName.empty()) {
        m_lastError = "no file";
    } else {
        m_open = m_stream->Open(m_fileName, &m_lastError);
        m_canPlay = m_open;
    }
    // m_volume is read back from the stream whether or not the file opened.
    m_volume = m_stream->Volume();
}

void CMusicPlayerWnd::Play()
{
    if (m_open)
        m_stream->Play();
}

void CMusicPlayerWnd::Stop()
{
    if (m_open)
        m_stream->Stop();
}

void CMusicPlayerWnd::Close()
{
    if (m_open)
        m_stream->Close();
    m_open = false;
}

void CMusicPlayerWnd::Seek(int positionMs)
{
    if (m_open)
        m_stream->Seek(positionMs);
}

int CMusicPlayerWnd::GetPosition() const
{
    return m_open ? m_stream->Position() : 0;
}

int CMusicPlayerWnd::GetLength() const
{
    return m_open ? m_stream->Length() : 0;
}

void CMusicPlayerWnd::SetVolume(int volume)
{
    // 1500 becomes 1000 and -5 becomes 0. The stream gets the value even while no file is open.
    m_volume = std::clamp(volume, 0, 1000);
    m_stream->SetVolume(m_volume);
}

bool CMusicPlayerWnd::HasEnded() const
{
    return m_open && m_stream->HasEnded();
}
