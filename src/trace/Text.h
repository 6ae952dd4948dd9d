// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace trace {

// A listing text made of fixed words and numbers. It becomes a QString only when a run shows
// it, so a run that only counts builds none of its texts.
class Text {
public:
    Text() = default;
    // Copies only the pieces in use: the others are never set, which keeps a text cheap to make.
    Text(const Text& other) : count_(other.count_) {
        std::copy_n(other.pieces_.begin(), count_, pieces_.begin());
    }
    Text& operator=(const Text& other) {
        count_ = other.count_;
        std::copy_n(other.pieces_.begin(), count_, pieces_.begin());
        return *this;
    }
    template <std::size_t Length> Text(const char16_t (&word)[Length]) {
        Append(QStringView(word, Length - 1));
    }

    // A word that lasts as long as the program, such as a rule's name.
    explicit Text(QStringView lasting) { Append(lasting); }

    static Text OfNumber(std::int32_t number) {
        Text text;
        text.AppendPiece(Piece{nullptr, number});
        return text;
    }

    // Appends in place: a run that only counts still pays for building its texts, so the
    // pieces stay small and are not copied along a chain of additions.
    friend Text operator+(Text&& text, const Text& more) {
        for (int i = 0; i < more.count_; ++i)
            text.AppendPiece(more.pieces_[static_cast<std::size_t>(i)]);
        return std::move(text);
    }
    friend Text operator+(const Text& text, const Text& more) { return Text(text) + more; }

    QString ToString() const {
        QString result;
        for (int i = 0; i < count_; ++i) {
            const Piece& piece = pieces_[static_cast<std::size_t>(i)];
            if (piece.word)
                result += QStringView(piece.word, piece.lengthOrNumber);
            else
                result += QString::number(piece.lengthOrNumber);
        }
        return result;
    }

private:
    // A word (its characters and length) or, without characters, a number.
    struct Piece {
        const char16_t* word;
        std::int32_t lengthOrNumber;
    };
    void Append(QStringView word) {
        AppendPiece(Piece{word.utf16(), static_cast<std::int32_t>(word.size())});
    }
    void AppendPiece(const Piece& piece) {
        Q_ASSERT(count_ < static_cast<int>(pieces_.size()));
        pieces_[static_cast<std::size_t>(count_++)] = piece;
    }

    std::array<Piece, 6> pieces_;
    int count_ = 0;
};

// The decimal text of a number: no blanks, a minus sign when negative.
inline Text Decimal(std::int32_t number) {
    return Text::OfNumber(number);
}

} // namespace trace
