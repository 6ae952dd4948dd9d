// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>

namespace trace {

// A listing text made of fixed words and numbers. It becomes a QString only when a run shows
// it, so a run that only counts builds none of its texts.
class Text {
public:
    Text() = default;
    template <std::size_t Length> Text(const char16_t (&word)[Length]) {
        Append(QStringView(word, Length - 1));
    }

    // A word that lasts as long as the program, such as a rule's name.
    explicit Text(QStringView lasting) { Append(lasting); }

    static Text OfNumber(std::int32_t number) {
        Text text;
        text.pieces_[0] = Piece{{}, number, true};
        text.count_ = 1;
        return text;
    }

    friend Text operator+(Text text, const Text& more) {
        for (int i = 0; i < more.count_; ++i)
            text.AppendPiece(more.pieces_[static_cast<std::size_t>(i)]);
        return text;
    }

    QString ToString() const {
        QString result;
        for (int i = 0; i < count_; ++i) {
            const Piece& piece = pieces_[static_cast<std::size_t>(i)];
            if (piece.isNumber)
                result += QString::number(piece.number);
            else
                result += piece.word;
        }
        return result;
    }

private:
    struct Piece {
        QStringView word;
        std::int32_t number = 0;
        bool isNumber = false;
    };
    void Append(QStringView word) { AppendPiece(Piece{word, 0, false}); }
    void AppendPiece(const Piece& piece) {
        Q_ASSERT(count_ < static_cast<int>(pieces_.size()));
        pieces_[static_cast<std::size_t>(count_++)] = piece;
    }

    std::array<Piece, 6> pieces_{};
    int count_ = 0;
};

// The decimal text of a number: no blanks, a minus sign when negative.
inline Text Decimal(std::int32_t number) {
    return Text::OfNumber(number);
}

} // namespace trace
