#!/usr/bin/env python3
"""Writes a heavy user's data folder for the benchmarks, in the program's own file formats.

    make_bench_data.py DIR                  10 vehicles, 10 years of about 1000 bookings each
    make_bench_data.py DIR --years 1 --bookings 50    a small set of the same kind

Written: the vehicle file Kfz.csv, a booking file Buch<year>Kfz<n>.csv per vehicle and year,
the last-amount files VersicherungKfz<n>.dat and SteuerKfz<n>.dat, a tyre file Reifen<n>.csv
per vehicle and a plain single-user kfzkosten.ini. All are Windows-1252 with CR LF after every
line. The years end with the one of --until (default: today), whose bookings stop at that day.
The same seed and --until give the same bytes. DIR must be new or empty, so that no user's
data are ever overwritten.

Python 3 standard library only.
"""
import argparse
import datetime
import decimal
import os
import random
import struct
import sys

# Plate, first registration (month, year), maker, model, fuel, litres per 100 km, price per
# litre, displacement, kW, CO2 g/km, emission class, next inspection, key numbers 2.1 and 2.2.
FLEET = [
    ("B-TV 101", "02", "2013", "Volkswagen", "Passat Variant 2.0 TDI", "Diesel", 5.6, 1.69,
     1968, 110, 129, "Euro 5", "04/2027", "0603", "BQV"),
    ("HH-RL 202", "06", "2016", "Opel", "Astra 1.4", "Super E10", 6.1, 1.77,
     1399, 74, 132, "Euro 6", "09/2027", "0035", "BHG"),
    ("M-KO 303", "11", "2019", "Škoda", "Superb Combi 2.0 TDI", "Diesel", 5.2, 1.69,
     1968, 140, 137, "Euro 6", "03/2028", "8004", "ADM"),
    ("K-ÄU 404", "03", "2011", "Ford", "Mondeo 2.0", "Benzin", 8.0, 1.81,
     1999, 107, 186, "Euro 5", "07/2027", "8566", "AAU"),
    ("S-DE 505", "08", "2018", "Mercedes-Benz", "E 220 d T-Modell", "Diesel", 5.9, 1.70,
     1950, 143, 133, "Euro 6", "05/2027", "1313", "DCF"),
    ("F-NG 606", "01", "2020", "BMW", "320i Touring", "Super E5", 6.9, 1.85,
     1998, 135, 156, "Euro 6", "02/2028", "0005", "CHT"),
    ("DO-WE 707", "05", "2017", "Toyota", "Auris Hybrid", "Super E10", 4.4, 1.77,
     1798, 100, 101, "Euro 6", "10/2027", "5013", "AAT"),
    ("L-IP 808", "09", "2021", "Kia", "Ceed 1.5 T-GDI", "Super E5", 6.4, 1.85,
     1482, 118, 145, "Euro 6", "06/2027", "8253", "ABZ"),
    ("HB-ST 909", "04", "2023", "Tesla", "Model 3", "Elektro", 0.0, 0.0,
     0, 208, 0, "", "04/2026", "5YJ3", "E3D"),
    ("N-ÜR 110", "12", "2015", "Fiat", "Punto 1.4 Natural Power", "Autogas", 7.8, 0.98,
     1368, 57, 115, "Euro 6", "12/2027", "4136", "AKM"),
]

# Costs other than fuel: category, usual amount, spread, comments, share of the year's bookings.
OTHER_COSTS = [
    ("Pflege/Waschen", 12.0, 5.0, ["Waschstraße", "Innenreinigung"], 0.018),
    ("Wartung", 340.0, 110.0, ["Inspektion", "Ölwechsel"], 0.003),
    ("Reparatur", 280.0, 180.0, ["Bremsen hinten", "Batterie", "Kupplung"], 0.003),
    ("Betriebsstoffe", 22.0, 7.0, ["Motoröl", "Scheibenreiniger"], 0.005),
    ("Reifen", 70.0, 25.0, ["Reifenwechsel", "Einlagerung"], 0.003),
    ("Zubehör", 40.0, 25.0, ["Dachbox", "Fußmatten"], 0.003),
    ("Sonstiges", 25.0, 15.0, ["Parken", "Vignette"], 0.005),
]


def decimal_text(value, places):
    """The program's "0.00" and "0.0": the exact 32-bit float, halves away from zero, a
    decimal comma, never "-0"."""
    single = struct.unpack("<f", struct.pack("<f", value))[0]
    quantum = decimal.Decimal(1).scaleb(-places)
    rounded = decimal.Decimal(single).quantize(quantum, rounding=decimal.ROUND_HALF_UP)
    if rounded == 0:
        rounded = abs(rounded)
    return str(rounded).replace(".", ",")


def yearly_tax(vehicle):
    """A plausible vehicle tax: per 100 ccm, plus CO2 above 95 g/km; none for electric cars."""
    fuel, ccm, co2 = vehicle[5], vehicle[8], vehicle[10]
    if fuel == "Elektro":
        return 0.0
    per_100_ccm = 9.5 if fuel == "Diesel" else 2.0
    return (ccm + 99) // 100 * per_100_ccm + max(0, co2 - 95) * 2.0


def write_lines(path, lines):
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


class VehicleHistory:
    """One vehicle's bookings over the years, with its odometer running on."""

    def __init__(self, number, vehicle, rnd, start_km):
        self.number, self.vehicle, self.rnd = number, vehicle, rnd
        self.km = start_km
        self.booking_number = 0
        self.last_amounts = {}

    def line(self, date, category, amount, comment, litres, km_before):
        self.booking_number += 1
        return ";".join([str(self.number), self.vehicle[0], date.strftime("%d.%m.%Y"), category,
                         decimal_text(amount, 2), comment, str(self.booking_number), litres,
                         str(self.km), str(km_before)])

    def refuel(self, date):
        """A fill-up (a charge, booked as "Sonstiges", for an electric car) after a short trip."""
        km_before = self.km
        self.km += self.rnd.randint(12, 26)
        distance = self.km - km_before
        fuel, per_100_km, price = self.vehicle[5], self.vehicle[6], self.vehicle[7]
        if fuel == "Elektro":
            return self.line(date, "Sonstiges", self.rnd.uniform(2.0, 7.5), "Laden", "",
                             km_before)
        litres = distance * per_100_km / 100 * self.rnd.uniform(0.85, 1.15)
        amount = litres * price * self.rnd.uniform(0.95, 1.05)
        return self.line(date, "Kraftstoff", amount, "Kraftstoff", decimal_text(litres, 1),
                         km_before)

    def other_cost(self, date, category, usual, spread, comments):
        amount = max(2.5, self.rnd.gauss(usual, spread / 2))
        litres = decimal_text(self.rnd.choice([0.5, 1.0, 2.0]), 1) \
            if category == "Betriebsstoffe" else ""
        return self.line(date, category, amount, self.rnd.choice(comments), litres, self.km)

    def recurring(self, date, category, amount):
        self.last_amounts[category] = decimal_text(amount, 2)
        return self.line(date, category, amount, category, "", self.km)

    def year(self, year, until, bookings):
        """The lines of one booking file, in the order they were booked (by date)."""
        first = datetime.date(year, 1, 1)
        last = min(until, datetime.date(year, 12, 31))
        days = (last - first).days + 1
        share = days / 365
        events = []
        for category, usual, spread, comments, part in OTHER_COSTS:
            for _ in range(max(1, round(bookings * part * share))):
                events.append((self.rnd.randrange(days), 1, (category, usual, spread, comments)))
        events.append((self.rnd.randrange(min(days, 31)), 0, ("Versicherung", 420.0 + 35 *
                                                             self.number)))
        tax = yearly_tax(self.vehicle)
        if tax:
            events.append((self.rnd.randrange(min(days, 90)), 0, ("Steuer", tax)))
        fill_ups = max(1, round(bookings * share) - len(events))
        for i in range(fill_ups):
            events.append((min(days - 1, int(days * (i + self.rnd.random()) / fill_ups)), 2,
                           None))
        events.sort(key=lambda event: (event[0], event[1]))
        self.booking_number = 0
        lines = []
        for day, kind, detail in events:
            date = first + datetime.timedelta(days=day)
            if kind == 0:
                lines.append(self.recurring(date, *detail))
            elif kind == 1:
                lines.append(self.other_cost(date, *detail))
            else:
                lines.append(self.refuel(date))
        return lines


def vehicle_line(number, vehicle, km, start_km, rnd):
    (plate, month, year, maker, model, fuel, _, _, ccm, kw, co2, emission, inspection, key21,
     key22) = vehicle
    fields = [plate, month, key21, maker, emission, inspection, "Grün", str(km),
              str(km + rnd.randint(1000, 14000)), str(number), key22, str(start_km), model, year,
              str(co2), str(kw), str(round(kw * 1.35962)), fuel, str(ccm) if ccm else ""]
    return ";".join(fields)


def tyre_lines(km, rnd):
    summer = ["Continental", "EcoContact 6", "215", "55", "17", "Alu",
              "14.04.2024", str(max(0, km - rnd.randint(8000, 20000)))]
    winter = ["Goodyear", "UltraGrip 9", "205", "60", "16", "Stahl",
              "28.10.2023", str(max(0, km - rnd.randint(15000, 30000)))]
    return [";".join(summer)] * 4 + [";".join(winter)] * 4


def write_data(folder, seed, until, years, bookings):
    rnd = random.Random(seed)
    vehicle_lines = []
    for number, vehicle in enumerate(FLEET, start=1):
        start_km = rnd.randint(5000, 60000)
        history = VehicleHistory(number, vehicle, rnd, start_km)
        for year in range(until.year - years + 1, until.year + 1):
            write_lines(os.path.join(folder, f"Buch{year}Kfz{number}.csv"),
                        history.year(year, until, bookings))
        for category, amount in history.last_amounts.items():
            write_lines(os.path.join(folder, f"{category}Kfz{number}.dat"), [amount])
        write_lines(os.path.join(folder, f"Reifen{number}.csv"), tyre_lines(history.km, rnd))
        vehicle_lines.append(vehicle_line(number, vehicle, history.km, start_km, rnd))
    write_lines(os.path.join(folder, "Kfz.csv"), vehicle_lines)
    # Single use: the data folder, two empty carried values, an empty line, "false", one more.
    write_lines(os.path.join(folder, "kfzkosten.ini"),
                [os.path.abspath(folder) + os.sep, "", "", "", "false", ""])


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dir")
    parser.add_argument("--seed", type=int, default=2718)
    parser.add_argument("--until", type=datetime.date.fromisoformat,
                        default=datetime.date.today(), help="last day booked (YYYY-MM-DD)")
    parser.add_argument("--years", type=int, default=10)
    parser.add_argument("--bookings", type=int, default=1000, help="bookings in a full year")
    args = parser.parse_args()
    if args.years < 1 or args.bookings < 20:
        sys.exit("--years must be at least 1 and --bookings at least 20")
    if os.path.exists(args.dir) and os.listdir(args.dir):
        sys.exit(f"{args.dir} is not empty: give a new or empty folder")
    os.makedirs(args.dir, exist_ok=True)
    write_data(args.dir, args.seed, args.until, args.years, args.bookings)
    files = os.listdir(args.dir)
    size = sum(os.path.getsize(os.path.join(args.dir, name)) for name in files)
    print(f"{len(files)} files, {size // 1024} KiB in {args.dir}")


if __name__ == "__main__":
    main()
